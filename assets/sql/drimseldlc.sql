-- Level progress of the bonus map: one row per level won (or added by a developer tool).
-- Number is unique so a level's result is one row that later wins can only improve.
CREATE TABLE Level (
    Number INTEGER NOT NULL UNIQUE,
    Stars INTEGER,
    Status INTEGER,
    World INTEGER,
    Score INTEGER
);
