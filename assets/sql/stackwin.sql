-- The map's pop-up window queue. Priority groups show in rising order, sub-priorities
-- run 1, 2, 3 ... inside a group. Lvl is "0" or levels joined by ","; Time is "0" or
-- "MM,dd,yy-MM,dd,yy" (first and last date). Available 1 = due.
-- The map's presents come first: the windows before them may be consumed without showing,
-- and a world present left waiting would keep the map frozen.
CREATE TABLE WindowStack (
    Tag TEXT NOT NULL UNIQUE,
    Prioridad INTEGER,
    Subprioridad INTEGER,
    ONCE INTEGER,
    MovePortrait INTEGER,
    Lvl TEXT,
    Time TEXT,
    Available INTEGER
);
INSERT INTO WindowStack (Tag, Prioridad, Subprioridad, ONCE, MovePortrait, Lvl, Time, Available) VALUES
    ('Get_giftlvl', 1, 1, 1, 0, '12,25,50,75,100,125,150,175,200,225,250,275,300,325,350,375,400,425,450,475,500,525,550,575,600,625,650,675,700,725,750,775,800,825,850,875,900,925,950,975,1000,1025,1050,1075,1100,1125,1150', '0', 0),
    ('LevelWindow', 1, 2, 1, 1, '0', '0', 0),
    ('LifeWindow', 1, 3, 0, 0, '0', '0', 0),
    ('Daily_reward7', 2, 1, 1, 0, '0', '0', 0),
    ('Roulette', 2, 2, 0, 0, '9', '0', 0),
    ('SeasonSale', 3, 1, 0, 0, '0', '0', 0),
    ('WindowOffer', 3, 2, 1, 0, '0', '0', 0),
    ('StarBottle', 3, 3, 1, 0, '4', '0', 0),
    ('RateUs', 3, 4, 1, 0, '10,30,60,100', '0', 0),
    ('Store', 3, 5, 1, 0, '7,14,21,48,62,109,160', '0', 0),
    ('Endless', 3, 6, 1, 0, '1050', '0', 0),
    ('SE_win', 4, 1, 1, 0, '0', '08,30,18-09,03,18', 0),
    ('SE_win2', 4, 2, 1, 0, '0', '09,02,18-09,03,18', 0),
    ('Deeplink', 4, 3, 1, 0, '0', '0', 0);
