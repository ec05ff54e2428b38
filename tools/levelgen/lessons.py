"""The lesson table (lesson_cells.csv): which cells each level's lesson points at, and what
the level file must put on them. The generator places that content first and fills the
rest of the tower from the world's recipe."""

import os

LESSON_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lesson_cells.csv")
COLUMNS = 30


class LessonError(ValueError):
    pass


def read_lessons(path=LESSON_FILE):
    """level -> {(row, column): content}, with the content every named cell must hold at
    the level's start ("-" rows name cells an earlier step has changed, and add nothing)."""
    lessons = {}
    with open(path) as f:
        header_seen = False
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if not header_seen:
                header_seen = True
                continue
            fields = line.split(",")
            where = "%s:%d" % (os.path.basename(path), n)
            if len(fields) != 5:
                raise LessonError(where + ": expected level,step,operation,cells,content")
            level = int(fields[0])
            cells = lessons.setdefault(level, {})
            content = fields[4]
            for item in fields[3].split():
                row, _, column = item.partition(":")
                cell = (int(row), int(column))
                if not (0 <= cell[0] and 0 <= cell[1] < COLUMNS):
                    raise LessonError(where + ": cell %s is outside the tower" % item)
                if content == "-":
                    continue
                if cells.get(cell, content) != content:
                    raise LessonError(where + ": cell %s holds %s on an earlier row" % (item, cells[cell]))
                cells[cell] = content
    return lessons


def split_content(content):
    """("group", "A"), ("pillow", ""), ("bone", ""), ("jail", "A") ..."""
    what, _, group = content.partition(":")
    return what, group


def neighbours(cell):
    row, column = cell
    return [(row + 1, column), (row - 1, column), (row, (column + 1) % COLUMNS), (row, (column - 1) % COLUMNS)]
