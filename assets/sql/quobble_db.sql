-- The older save: Conquer level rows, characters owned and required, the six older
-- power-up counters and the version row (written by the game itself on its first run).
CREATE TABLE InfoGame (
    version TEXT,
    mapPosition INTEGER
);
-- "end" is an SQL keyword and is always quoted.
CREATE TABLE level (
    level INTEGER,
    stars INTEGER,
    "end" INTEGER,
    estado INTEGER,
    user TEXT
);
CREATE TABLE Characters (
    name TEXT NOT NULL UNIQUE,
    cant INTEGER,
    maxStorage INTEGER,
    unlocked INTEGER,
    costo INTEGER
);
CREATE TABLE Requeriments (
    level INTEGER,
    character TEXT,
    cant INTEGER,
    UNIQUE (level, character)
);
CREATE TABLE PowerUps (
    name TEXT,
    cant INTEGER
);
CREATE TABLE Wallet (
    user TEXT,
    cant_coins INTEGER
);
INSERT INTO Characters (name, cant, maxStorage, unlocked, costo) VALUES
    ('Knight', 5, 10, 1, 0),
    ('Archer', 0, 10, 0, 150),
    ('Wizard', 0, 5, 0, 300);
INSERT INTO Requeriments (level, character, cant) VALUES
    (2, 'Knight', 1),
    (3, 'Knight', 2),
    (4, 'Archer', 1),
    (5, 'Knight', 2),
    (5, 'Archer', 1),
    (6, 'Wizard', 1);
-- The power-up writes only update, so every counter needs its row.
INSERT INTO PowerUps (name, cant) VALUES
    ('Freeze', 0),
    ('Destroy', 0),
    ('Swap', 0),
    ('Reverse', 0),
    ('Slow', 0),
    ('Comodin', 0);
