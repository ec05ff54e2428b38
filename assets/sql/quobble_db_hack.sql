-- A prepared older save for testing: every character unlocked and stocked, plenty of
-- each older power-up and the first ten Conquer levels won.
CREATE TABLE InfoGame (
    version TEXT,
    mapPosition INTEGER
);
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
INSERT INTO level (level, stars, "end", estado, user) VALUES
    (1, 3, 1, 6, 'user'), (2, 3, 1, 6, 'user'), (3, 3, 1, 6, 'user'), (4, 3, 1, 6, 'user'),
    (5, 3, 1, 6, 'user'), (6, 3, 1, 6, 'user'), (7, 3, 1, 6, 'user'), (8, 3, 1, 6, 'user'),
    (9, 3, 1, 6, 'user'), (10, 3, 1, 6, 'user'), (11, 0, 0, 5, 'user');
INSERT INTO Characters (name, cant, maxStorage, unlocked, costo) VALUES
    ('Knight', 10, 10, 1, 0),
    ('Archer', 10, 10, 1, 150),
    ('Wizard', 5, 5, 1, 300);
INSERT INTO Requeriments (level, character, cant) VALUES
    (2, 'Knight', 1),
    (3, 'Knight', 2),
    (4, 'Archer', 1),
    (5, 'Knight', 2),
    (5, 'Archer', 1),
    (6, 'Wizard', 1);
INSERT INTO PowerUps (name, cant) VALUES
    ('Freeze', 99),
    ('Destroy', 99),
    ('Swap', 99),
    ('Reverse', 99),
    ('Slow', 99),
    ('Comodin', 99);
INSERT INTO Wallet (user, cant_coins) VALUES ('user', 3000);
