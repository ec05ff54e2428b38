"""What the level generator can put on a tower cell, and the header keys each kind uses.

A kind names the cell code that places it (condition x 10 + digit), the goal key a level
can ask of it, the key of its meta cell (frequency x 100 + start count) and the rows its
cells may take. The digit is the pillow colour for most kinds and a parameter for some
(hits, a bomb's timer base, a sequencer's order).
"""


class Kind:
    def __init__(self, name, condition, goal, meta=None, digit="colour", lesson=0, rows="any", per_hit=1):
        self.name = name
        self.condition = condition  # tens of the cell code; 0 for ice
        self.goal = goal            # goal key, or None when a level cannot ask for it
        self.meta = meta            # meta-cell key, or None when the kind has none
        self.digit = digit          # "colour", or a fixed parameter such as 1 (hits)
        self.lesson = lesson        # the level that teaches it
        self.rows = rows            # "any", "high" (falls to row 0 to be freed) or "low"
        self.per_hit = per_hit      # goal units one object holds (sewing machines count hits)

    def code(self, colour):
        """The cell code of one object on a pillow of `colour` (1-based)."""
        if self.name == "ice":
            return 119  # ice on a pillow of random colour
        digit = colour if self.digit == "colour" else self.digit
        return self.condition * 10 + digit


# Power-up goals lowered by firing: arrows, bombs and colour power-ups.
POWER_UP_GOALS = {"arrow": "pup1", "bomb": "pup2", "colour": "pup3"}

KINDS = {k.name: k for k in [
    Kind("bone", 8, "balls", "balls", digit=1, lesson=2),
    Kind("arrow", 34, "pup1", "pup1", lesson=3),
    Kind("prisoner", 6, "prisoners", "prisoners", lesson=4, rows="high"),
    Kind("bomb", 35, "pup2", "pup2", lesson=5),
    Kind("colour", 36, "pup3", "pup3", lesson=7),
    Kind("bubble", 1, "bubbles", "bubbles", lesson=12),
    Kind("lego", 2, "legos", "legos", digit=1, lesson=17),
    Kind("lego2", 2, "legos", "legos", digit=2, lesson=17),
    Kind("colorLego", 3, "colorLegos", "colorLegos", lesson=28),
    Kind("jail", 4, "jails", "jails", lesson=35),
    Kind("ice", 0, "ices", "ices", lesson=46),
    Kind("moneyBox", 7, "moneyBoxs", "moneyBoxs", digit=1, lesson=58),
    Kind("randBlock", 13, "randBlocks", "randBlocks", lesson=71),
    Kind("ball2", 8, "balls", "balls", digit=2, lesson=89),
    Kind("ball3", 8, "balls", "balls", digit=3, lesson=89),
    Kind("randObject", 14, "randObjects", "randObjects", digit=0, lesson=111),
    Kind("chameleon", 12, "bchameleons", "bchameleons", lesson=130),
    Kind("bbomb", 11, "bbombs", "bbombs", digit=6, lesson=143),
    Kind("poolColor", 16, "poolColors", "poolColors", lesson=152),
    Kind("pool8", 17, None, "pool8s", lesson=160, rows="high"),
    Kind("iceGenerator", 9, None, None, digit=1, lesson=186),
    Kind("sewingMachine", 20, "sewingMachines", "sewingMachines", lesson=201, per_hit=2),
    Kind("voodieJail", 18, "voodieJails", "voodieJails", lesson=212, rows="low"),
    Kind("sandClock", 21, "sandClocks", "sandClocks", lesson=226),
    Kind("secuencer", 22, "secuencers", "secuencers", digit=0, lesson=237),
]}

# Invaders climbing the tower, and the armoured ones, are taught on these levels.
INVADERS_LESSON = 6
IRONCLAD_LESSON = 176
