"""What the level generator can put on a tower cell, and the header keys each kind uses.

A kind names the cell code that places it (condition x 10 + digit), the goal key a level
can ask of it, the key of its meta cell (frequency x 100 + start count) and the rows its
cells may take. The digit is the pillow colour for most kinds and a parameter for some
(hits, a bomb's timer base, a sequencer's order).
"""


class Kind:
    def __init__(self, name, condition, goal, meta=None, digit="colour", lesson=0, rows="any", per_hit=1,
                 taught=True):
        self.name = name
        self.condition = condition  # tens of the cell code; 0 for ice
        self.goal = goal            # goal key, or None when a level cannot ask for it
        self.meta = meta            # meta-cell key, or None when the kind has none
        self.digit = digit          # "colour", or a fixed parameter such as 1 (hits)
        self.lesson = lesson        # the level that teaches it (or, untaught, its first level)
        self.taught = taught        # False: no lesson; it follows a kind that behaves like it
        self.rows = rows            # "any", "high" (falls to row 0 to be freed) or "low"
        self.per_hit = per_hit      # goal units one object holds (sewing machines count hits)

    def code(self, colour):
        """The cell code of one object on a pillow of `colour` (1-based)."""
        if self.name == "ice":
            return 119  # ice on a pillow of random colour
        if self.condition is None:
            raise ValueError("kind %s has no cell code" % self.name)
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
    # Beyond the first ten worlds.
    Kind("matcher", 24, "matchers", "matchers", lesson=251),
    Kind("moneyBox3", 7, "moneyBoxs", "moneyBoxs", digit=3, lesson=276),
    Kind("ballon", 25, "ballons", None, lesson=328, rows="low"),
    Kind("laserAuto", 28, None, None, digit=3, lesson=426),
    Kind("laserManual", 26, "laserManuals", None, lesson=434),
    Kind("voodieBallon", 29, None, None, lesson=501, rows="low"),
    Kind("randBObject", 32, "randBObjects", "randBObjects", digit=0, lesson=601),
    Kind("flying", 33, "flyingVuvuzad", "flyingVuvuzad", lesson=701, rows="high"),
    Kind("blockGenerator", 38, None, None, digit=0, lesson=834),
    Kind("eater", 9, None, None, digit=8, lesson=876),
    Kind("clam", 52, "clams", "clams", lesson=1001),
    Kind("mole", 51, "moles", "moles", lesson=1026),
    # No lesson teaches these: each comes in after a kind that behaves like it (jelly after
    # ice, curtains after bubbles, random sequencers after sequencers, targets after clams,
    # the rest after boxes), on the level given as its lesson.
    Kind("curtain", 56, "curtains", None, lesson=256, taught=False),
    Kind("jelly", None, "jellys", "jellys", lesson=262, taught=False),
    Kind("toaster", 15, "toasters", None, lesson=288, taught=False),
    Kind("magnet", 23, "magnets", "magnets", lesson=309, taught=False),
    Kind("honeyComb", 57, "honeyCombs", None, digit=2, lesson=341, taught=False),
    Kind("lightSerie", 58, "lightSeries", None, digit=1, lesson=383, taught=False),
    Kind("reward", 37, "rewards", "rewards", lesson=412, taught=False),
    Kind("ufo", 55, "ufos", "ufos", lesson=462, taught=False),
    Kind("randomSecuencer", 31, "randomSecuencers", "randomSecuencers", digit=0, lesson=538, taught=False),
    Kind("target", 53, "targets", "targets", lesson=1008, taught=False),
    # Rings turn rows of the tower: a header bit per row ("ringLeft", "ringRight"), no cell.
    Kind("ring", None, None, lesson=726),
]}

# Invaders climbing the tower, and the armoured ones, are taught on these levels.
INVADERS_LESSON = 6
IRONCLAD_LESSON = 176
