"""The main map's worlds 11 to 46 (levels 251 to 1,150): one recipe a world, as for the first
ten. A kind's weight is how often a level of the world draws it: 3 for the kinds the world
brings in, 2 the world after, 1 for older kinds kept in rotation. Colours and the minimum
group tighten in the later worlds; the move ramp is the first guess that the bot's measured
limits (move_limits.csv) replace."""

from recipes import LAYOUTS_LATE, World

LATER_WORLDS = [
    # world 11: levels 251-275
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'matcher': 3, 'curtain': 3, 'jelly': 3, 'bbomb': 1, 'sandClock': 1, 'colorLego': 1, 'ball3': 1}, 0.324, LAYOUTS_LATE, seed=11),
    # world 12: levels 276-300
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'matcher': 2, 'moneyBox3': 3, 'curtain': 2, 'jelly': 2, 'toaster': 3, 'voodieJail': 1, 'lego2': 1, 'ball2': 1, 'pool8': 1}, 0.328, LAYOUTS_LATE, seed=12),
    # world 13: levels 301-325
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'moneyBox3': 2, 'jelly': 1, 'toaster': 2, 'magnet': 3, 'bubble': 1, 'randBlock': 1, 'poolColor': 1, 'secuencer': 1}, 0.332, LAYOUTS_LATE, seed=13),
    # world 14: levels 326-350
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'ballon': 3, 'curtain': 1, 'toaster': 1, 'magnet': 2, 'honeyComb': 3, 'moneyBox': 1, 'bbomb': 1, 'sandClock': 1, 'colorLego': 1}, 0.336, LAYOUTS_LATE, seed=14),
    # world 15: levels 351-375
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 2, 'magnet': 1, 'honeyComb': 2, 'chameleon': 1, 'voodieJail': 1, 'lego2': 1, 'ball2': 1}, 0.34, LAYOUTS_LATE, seed=15),
    # world 16: levels 376-400
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'jelly': 1, 'lightSerie': 3, 'sewingMachine': 1, 'bubble': 1, 'randBlock': 1, 'poolColor': 1, 'magnet': 1, 'honeyComb': 1}, 0.344, LAYOUTS_LATE, seed=16),
    # world 17: levels 401-425
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'curtain': 1, 'toaster': 1, 'lightSerie': 2, 'reward': 3, 'prisoner': 1, 'moneyBox': 1, 'bbomb': 1, 'sandClock': 1, 'honeyComb': 1}, 0.348, LAYOUTS_LATE, seed=17),
    # world 18: levels 426-450
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 3, 'laserManual': 3, 'magnet': 1, 'honeyComb': 1, 'reward': 2, 'ice': 1, 'chameleon': 1, 'voodieJail': 1, 'lego2': 1, 'lightSerie': 1}, 0.352, LAYOUTS_LATE, seed=18),
    # world 19: levels 451-475
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'laserAuto': 2, 'laserManual': 2, 'jelly': 1, 'ufo': 3, 'randObject': 1, 'sewingMachine': 1, 'bubble': 1, 'randBlock': 1, 'lightSerie': 1, 'reward': 1}, 0.356, LAYOUTS_LATE, seed=19),
    # world 20: levels 476-500
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'ufo': 2, 'iceGenerator': 1, 'prisoner': 1, 'moneyBox': 1, 'bbomb': 1, 'reward': 1}, 0.36, LAYOUTS_LATE, seed=20),
    # world 21: levels 501-525
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 3, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'bone': 1, 'ice': 1, 'chameleon': 1, 'voodieJail': 1}, 0.364, LAYOUTS_LATE, seed=21),
    # world 22: levels 526-550
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'voodieBallon': 2, 'jelly': 1, 'randomSecuencer': 3, 'jail': 1, 'randObject': 1, 'sewingMachine': 1, 'bubble': 1, 'reward': 1, 'ufo': 1}, 0.368, LAYOUTS_LATE, seed=22),
    # world 23: levels 551-575
    World(lambda i: 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'randomSecuencer': 2, 'ball3': 1, 'iceGenerator': 1, 'prisoner': 1, 'moneyBox': 1, 'ufo': 1}, 0.372, LAYOUTS_LATE, seed=23),
    # world 24: levels 576-600
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 1, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'randomSecuencer': 1, 'pool8': 1, 'bone': 1, 'ice': 1, 'chameleon': 1}, 0.376, LAYOUTS_LATE, seed=24),
    # world 25: levels 601-625
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'randBObject': 3, 'jelly': 1, 'secuencer': 1, 'jail': 1, 'randObject': 1, 'sewingMachine': 1, 'ufo': 1, 'randomSecuencer': 1}, 0.38, LAYOUTS_LATE, seed=25),
    # world 26: levels 626-650
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'randBObject': 2, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'colorLego': 1, 'ball3': 1, 'iceGenerator': 1, 'prisoner': 1, 'ufo': 1, 'randomSecuencer': 1}, 0.384, LAYOUTS_LATE, seed=26),
    # world 27: levels 651-675
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 1, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'randomSecuencer': 1, 'ball2': 1, 'pool8': 1, 'bone': 1, 'ice': 1}, 0.388, LAYOUTS_LATE, seed=27),
    # world 28: levels 676-700
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'randBObject': 1, 'jelly': 1, 'poolColor': 1, 'secuencer': 1, 'jail': 1, 'randObject': 1, 'ufo': 1, 'randomSecuencer': 1}, 0.392, LAYOUTS_LATE, seed=28),
    # world 29: levels 701-725
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 4 == 3 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'flying': 3, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'sandClock': 1, 'colorLego': 1, 'ball3': 1, 'iceGenerator': 1, 'ufo': 1, 'randomSecuencer': 1}, 0.396, LAYOUTS_LATE, seed=29),
    # world 30: levels 726-750
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 1, 'flying': 2, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'randomSecuencer': 1, 'ring': 3, 'lego2': 1, 'ball2': 1, 'pool8': 1, 'bone': 1}, 0.4, LAYOUTS_LATE, seed=30),
    # world 31: levels 751-775
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'randBObject': 1, 'jelly': 1, 'ring': 2, 'randBlock': 1, 'poolColor': 1, 'secuencer': 1, 'jail': 1, 'randomSecuencer': 1}, 0.404, LAYOUTS_LATE, seed=31),
    # world 32: levels 776-800
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'ring': 1, 'bbomb': 1, 'sandClock': 1, 'colorLego': 1, 'ball3': 1, 'randomSecuencer': 1}, 0.408, LAYOUTS_LATE, seed=32),
    # world 33: levels 801-825
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 1, 'flying': 1, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'randomSecuencer': 1, 'voodieJail': 1, 'lego2': 1, 'ball2': 1, 'pool8': 1, 'ring': 1}, 0.412, LAYOUTS_LATE, seed=33),
    # world 34: levels 826-850
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'randBObject': 1, 'blockGenerator': 3, 'jelly': 1, 'bubble': 1, 'randBlock': 1, 'poolColor': 1, 'secuencer': 1, 'randomSecuencer': 1, 'ring': 1}, 0.416, LAYOUTS_LATE, seed=34),
    # world 35: levels 851-875
    World(lambda i: 6 if i % 5 == 4 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'blockGenerator': 2, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'ring': 1, 'moneyBox': 1, 'bbomb': 1, 'sandClock': 1, 'colorLego': 1, 'randomSecuencer': 1}, 0.42, LAYOUTS_LATE, seed=35),
    # world 36: levels 876-900
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 1, 'flying': 1, 'eater': 3, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'randomSecuencer': 1, 'chameleon': 1, 'voodieJail': 1, 'lego2': 1, 'ball2': 1, 'ring': 1}, 0.424, LAYOUTS_LATE, seed=36),
    # world 37: levels 901-925
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'randBObject': 1, 'blockGenerator': 1, 'eater': 2, 'jelly': 1, 'sewingMachine': 1, 'bubble': 1, 'randBlock': 1, 'poolColor': 1, 'randomSecuencer': 1, 'ring': 1}, 0.428, LAYOUTS_LATE, seed=37),
    # world 38: levels 926-950
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'ring': 1, 'prisoner': 1, 'moneyBox': 1, 'bbomb': 1, 'sandClock': 1, 'randomSecuencer': 1}, 0.432, LAYOUTS_LATE, seed=38),
    # world 39: levels 951-975
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 1, 'flying': 1, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'randomSecuencer': 1, 'ice': 1, 'chameleon': 1, 'voodieJail': 1, 'lego2': 1, 'ring': 1}, 0.436, LAYOUTS_LATE, seed=39),
    # world 40: levels 976-1000
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'randBObject': 1, 'blockGenerator': 1, 'eater': 1, 'jelly': 1, 'randObject': 1, 'sewingMachine': 1, 'bubble': 1, 'randBlock': 1, 'randomSecuencer': 1, 'ring': 1}, 0.44, LAYOUTS_LATE, seed=40),
    # world 41: levels 1001-1025
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'clam': 3, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'target': 3, 'ring': 1, 'iceGenerator': 1, 'prisoner': 1, 'moneyBox': 1, 'bbomb': 1, 'randomSecuencer': 1}, 0.444, LAYOUTS_LATE, seed=41),
    # world 42: levels 1026-1050
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 1, 'flying': 1, 'clam': 2, 'mole': 3, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'randomSecuencer': 1, 'target': 2, 'bone': 1, 'ice': 1, 'chameleon': 1, 'voodieJail': 1, 'ring': 1}, 0.448, LAYOUTS_LATE, seed=42),
    # world 43: levels 1051-1075
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'randBObject': 1, 'blockGenerator': 1, 'eater': 1, 'mole': 2, 'jelly': 1, 'jail': 1, 'randObject': 1, 'sewingMachine': 1, 'bubble': 1, 'target': 1, 'ring': 1}, 0.45, LAYOUTS_LATE, seed=43),
    # world 44: levels 1076-1100
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'matcher': 1, 'clam': 1, 'mole': 1, 'curtain': 1, 'toaster': 1, 'lightSerie': 1, 'ring': 1, 'ball3': 1, 'iceGenerator': 1, 'prisoner': 1, 'moneyBox': 1, 'target': 1}, 0.45, LAYOUTS_LATE, seed=44),
    # world 45: levels 1101-1125
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'moneyBox3': 1, 'ballon': 1, 'laserAuto': 1, 'voodieBallon': 1, 'flying': 1, 'magnet': 1, 'honeyComb': 1, 'reward': 1, 'ufo': 1, 'randomSecuencer': 1, 'target': 1, 'pool8': 1, 'bone': 1, 'ice': 1, 'chameleon': 1, 'ring': 1}, 0.45, LAYOUTS_LATE, seed=45),
    # world 46: levels 1126-1150
    World(lambda i: 6 if i % 3 == 2 else 5, lambda i: 3 if i % 3 == 2 else 2, (9, 10), (28, 25),
          {'laserManual': 1, 'randBObject': 1, 'blockGenerator': 1, 'eater': 1, 'jelly': 1, 'secuencer': 1, 'jail': 1, 'randObject': 1, 'sewingMachine': 1, 'target': 1, 'ring': 1}, 0.45, LAYOUTS_LATE, seed=46),
]

# Objects of the later kinds on a level, as COUNTS in main_worlds.py: (fewest, most) just
# after the lesson, then later, and the goal's share of them. Curtains, three-hit money boxes,
# clams, moles and targets ask for no goal (the bot met almost none of theirs, even one of a
# kind with three times the moves), so they only stand in the way.
LATER_COUNTS = {
    "matcher": ((3, 3), (3, 4), 1.0), "moneyBox3": ((2, 2), (2, 3), 0.0), "ballon": ((2, 3), (3, 4), 0.5),
    "laserAuto": ((1, 1), (1, 2), 0.0), "laserManual": ((1, 1), (1, 2), 1.0), "voodieBallon": ((1, 1), (1, 2), 0.0),
    "randBObject": ((2, 3), (3, 5), 0.6), "flying": ((1, 1), (1, 2), 0.5), "blockGenerator": ((1, 1), (1, 2), 0.0),
    "eater": ((1, 1), (1, 1), 0.0), "clam": ((2, 3), (3, 5), 0.0), "mole": ((2, 3), (3, 5), 0.0),
    "curtain": ((3, 5), (4, 8), 0.0), "jelly": ((2, 3), (3, 5), 1.0), "toaster": ((1, 2), (2, 3), 0.7),
    "magnet": ((1, 2), (2, 3), 0.7), "honeyComb": ((2, 3), (3, 5), 0.7), "lightSerie": ((2, 3), (3, 5), 0.7),
    "reward": ((2, 3), (3, 4), 0.7), "ufo": ((1, 2), (2, 3), 0.7), "randomSecuencer": ((2, 3), (3, 5), 1.0),
    "target": ((2, 3), (3, 4), 0.0), "ring": ((1, 1), (1, 2), 0.0),
}

# Levels the bot won at most once in five runs with three times their moves
# (tools/thresholds/propose_moves.py), or in fewer than a quarter of its runs at their
# measured limit (propose_thresholds.py): their goals are eased (main_worlds.eased). 58, 92
# and 164 are of the first ten worlds (the money-box lesson, ice and balls, colour legos).
EASED_LEVELS = {
    58, 92, 164,
    276, 277, 280, 288, 290, 294, 301, 303, 315, 317, 319, 329, 334, 345, 349, 352, 354, 356, 360,
    369, 374, 381, 399, 406, 433, 439, 441, 500, 502, 503, 511, 522, 524, 525, 535, 547, 549, 567,
    577, 594, 599, 611, 612, 622, 627, 642, 650, 656, 662, 663, 665, 668, 670, 714, 719, 748, 752,
    782, 819, 820, 822, 832, 844, 848, 869, 886, 890, 899, 934, 943, 951, 952, 954, 958, 962, 975,
    1003, 1007, 1011, 1012, 1013, 1025, 1027, 1029, 1030, 1032, 1048, 1052, 1054, 1062, 1064, 1075,
    1076, 1079, 1080, 1087, 1101, 1108, 1126, 1129, 1134, 1141,
    # won in one of eight runs or none at their measured limit, after six colours took groups
    # of two
    363, 767, 853, 860, 947, 1051, 1137,
    # below a quarter of twenty runs at their measured limit
    555, 763, 835, 852, 903, 944, 1119,
}

# Hard levels the bot came to win every time while eased, once six colours took groups of
# two: they ask for their full goals again, with colour goals scaled by their goal factor
# (below one on 835, whose obstacles alone are most of its task). 525, 670 and 1025 lost
# nearly every run with full goals, so they stay eased.
UNEASED_HARD_LEVELS = {360, 535, 820, 835, 975, 1075}
EASED_LEVELS -= UNEASED_HARD_LEVELS
# Levels of worlds the bot found easier than their neighbours that it also won every time
# while eased: 668, 1007, 1011 and 1137 keep about half to two thirds of their runs with full goals
# (656, 665, 819, 822 and 1126 lost nearly every run, so they stay eased).
UNEASED_SURE_LEVELS = {668, 1007, 1011, 1137}
EASED_LEVELS -= UNEASED_SURE_LEVELS

# Levels the bot still could not win once eased: groups of two and no invaders, and on four
# of them colours only (a voodoo balloon reaching the top ended every run of 502 and 535; the
# balloons, magnets and honeycombs of 329 and 349 were never cleared in time).
LATER_OVERRIDES = {n: {"min_group": 2, "invaders": None} for n in (374, 399, 524, 549, 782, 899, 951)}
LATER_OVERRIDES.update({n: {"min_group": 2, "invaders": None, "kinds": []} for n in (329, 349, 502, 535)})
# Levels whose towers ran out of groups under the bot (six colours with groups of three, or
# ice spreading from a generator): groups of two, and on 483 the matchers alone.
LATER_OVERRIDES.update({n: {"min_group": 2} for n in (924, 934, 962, 1049)})
LATER_OVERRIDES[483] = {"min_group": 2, "kinds": ["matcher"]}
# Levels the bot won in fewer than a quarter of twenty runs even eased: 345 ran out of its
# thirteen measured moves, 334's balloons seldom reached the top in time (its colour legos
# stay), and 599's invaders took the tower.
LATER_OVERRIDES[334] = {"kinds": ["colorLego"]}
LATER_OVERRIDES[345] = {"moves": 30}
LATER_OVERRIDES[599] = {"min_group": 2, "invaders": None}
