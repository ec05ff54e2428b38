// Obstacles that come with the pillows refilling the tower. Every new pillow advances the
// tower's one counter `totalBlocksDestroyed`; a kind is due on the pillows whose number is a
// multiple of its frequency. In endless mode the frequencies drift with the play.
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "board/block.h"
#include "board/tower_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "obstacles/tower_obstacles.h"

namespace obstacles {

using board::TowerControll;

namespace {

struct RefillKey {
    std::string_view key;
    bool powerUp;  // never due while the win show fires its own power-ups
    std::function<void(TowerObstacles&, TowerControll&, int, int)> place;
};

constexpr std::size_t kRefillKeyCount = 24;

const std::array<RefillKey, kRefillKeyCount>& refillKeys() {
    using O = TowerObstacles;
    using T = TowerControll;
    static const std::array<RefillKey, kRefillKeyCount> keys = {{
        {"balls", false, [](O& o, T&, int r, int c) { o.addBall(r, c, 1); }},
        {"prisoners", false, [](O& o, T&, int r, int c) { o.addPrisoner(r, c); }},
        {"moneyBoxs", false, [](O& o, T&, int r, int c) { o.addMoneyBox(r, c, 1); }},
        {"bbombs", false, [](O& o, T&, int r, int c) { o.addBbomb(r, c, 1); }},  // 14 moves
        {"bchameleons", false, [](O& o, T&, int r, int c) { o.addBchameleon(r, c, 0); }},
        {"randBlocks", false, [](O& o, T&, int r, int c) { o.addRandBlock(r, c, 0); }},
        {"randObjects", false, [](O& o, T&, int r, int c) { o.addRandObject(r, c, 0); }},
        {"voodieJails", false, [](O& o, T&, int r, int c) { o.addVoodieJail(r, c, 0); }},
        {"sewingMachines", false, [](O& o, T&, int r, int c) { o.addSewingMachine(r, c); }},
        {"sandClocks", false, [](O& o, T&, int r, int c) { o.addSandClock(r, c); }},
        {"secuencers", false, [](O& o, T&, int r, int c) { o.addSecuencer(r, c, 0); }},
        {"randomSecuencers", false, [](O& o, T&, int r, int c) { o.addRandomSecuencer(r, c, 0); }},
        {"magnets", false, [](O& o, T&, int r, int c) { o.addMagnet(r, c); }},
        {"matchers", false, [](O& o, T&, int r, int c) { o.addMatcher(r, c, 0); }},
        {"poolColors", false, [](O& o, T&, int r, int c) { o.addPoolColor(r, c, 0); }},
        {"pool8s", false, [](O& o, T&, int r, int c) { o.addPool8(r, c); }},
        {"randBObjects", false, [](O& o, T&, int r, int c) { o.addRandBObject(r, c, 0); }},
        {"pup1", true, [](O&, T& t, int r, int c) { t.addPup1(r, c, false); }},
        {"pup2", true, [](O&, T& t, int r, int c) { t.addPup2(r, c, false); }},
        {"pup3", true, [](O&, T& t, int r, int c) { t.addPup3(r, c, false); }},
        {"rewards", false, [](O& o, T&, int r, int c) { o.addReward(r, c, 1); }},
        {"ufos", false, [](O& o, T&, int r, int c) { o.addUfo(r, c); }},
        {"clams", false, [](O& o, T&, int r, int c) { o.addClam(r, c, 2); }},
        {"targets", false, [](O& o, T&, int r, int c) { o.addTarget(r, c, 2); }},
    }};
    return keys;
}

// The refill keys in the frequency table's own (sorted) order, each with its place in
// refillKeys(), so one walk of the table reads every frequency.
const std::vector<std::pair<std::string_view, std::size_t>>& refillKeysByName() {
    static const std::vector<std::pair<std::string_view, std::size_t>> sorted = [] {
        std::vector<std::pair<std::string_view, std::size_t>> list;
        for (std::size_t i = 0; i < refillKeys().size(); ++i) list.emplace_back(refillKeys()[i].key, i);
        std::sort(list.begin(), list.end());
        return list;
    }();
    return sorted;
}

// Each refill key's frequency, by its place in refillKeys(); 0 for a key the table lacks.
std::array<int, kRefillKeyCount> refillFrecuencies(const game::CounterTable& table) {
    std::array<int, kRefillKeyCount> out{};
    auto it = table.begin();
    for (const auto& [name, place] : refillKeysByName()) {
        // The table usually holds exactly these keys: the next entry is the one.
        if (it != table.end() && std::string_view(it->first) == name) {
            out[place] = (it++)->second;
            continue;
        }
        while (it != table.end() && std::string_view(it->first) < name) ++it;
        if (it == table.end()) break;
        if (std::string_view(it->first) == name) out[place] = (it++)->second;
    }
    return out;
}

// The keys whose frequency steps in endless mode, in their order.
constexpr std::string_view kSteppingKeys[] = {
    "balls",     "prisoners",      "moneyBoxs",  "bbombs",   "bchameleons", "randBlocks",       "randObjects",
    "voodieJails", "poolColors",   "pool8s",     "sewingMachines", "sandClocks", "secuencers",    "magnets",
    "matchers",  "randomSecuencers", "randBObjects", "pup1", "pup2",        "pup3",             "rewards"};

// A pillow there that a refill object may take: one of the tower's, with no obstacle and no power-up.
bool carriesNothing(const TowerControll& t, int r, int c) {
    const board::Block* b = t.blockAt(r, c);
    return b != nullptr && b != t.placeholder() && b->winConditionInstance.get() == nullptr &&
           b->powerUpInstance.get() == nullptr;
}

}  // namespace

void TowerObstacles::spawnObstacleConditions(board::TowerControll& tower, int column, int displacement) {
    // Climbing levels bring nothing on refill (their data sets no frequencies; a level played
    // before one must not lend it its own).
    if (tower.gameplayType() == TowerControll::Conquer) return;
    const game::DataBase* db = game::runningLevelData();
    if (db == nullptr) return;
    const int r = tower.getRen() - displacement;
    if (!carriesNothing(tower, r, column)) return;
    const game::GameControll* gc = game::runningController();
    const bool winShow = gc != nullptr && gc->winSecuenceFire;
    const int total = tower.totalBlocksDestroyed;

    const Frecuencies frequencies = frecuenciesOf(*db);  // a copy: a placement may refill again
    int c = column;
    for (std::size_t i = 0; i < refillKeys().size(); ++i) {
        const RefillKey& k = refillKeys()[i];
        bool due = game::DataBase::frecuencyDue(frequencies[i], total);
        const bool matcher = k.key == "matchers";
        if (matcher && tower.forceMatcher2) due = true;
        if (k.powerUp && winShow) due = false;
        if (!due || !carriesNothing(tower, r, c)) continue;
        k.place(*this, tower, r, c);
        if (matcher) {
            // After a completed match, the first matcher due is followed by a second one.
            tower.forceMatcher2 = false;
            if (tower.forceMatcher) {
                tower.forceMatcher = false;
                tower.forceMatcher2 = true;
            }
        }
        const int left = tower.leftBlock(c);
        c = carriesNothing(tower, r, left) ? left : tower.rightBlock(c);
    }
}

const TowerObstacles::Frecuencies& TowerObstacles::frecuenciesOf(const game::DataBase& db) {
    static_assert(std::tuple_size_v<Frecuencies> == obstacles::kRefillKeyCount, "one frequency per refill key");
    if (holdDepth_ > 0 && heldFor_ == &db) return heldFrecuencies_;
    heldFrecuencies_ = refillFrecuencies(db.frecuencyConditions);
    heldFor_ = holdDepth_ > 0 ? &db : nullptr;
    return heldFrecuencies_;
}

TowerObstacles::FrecuencyHold::FrecuencyHold(TowerObstacles* obstacles) : obstacles_(obstacles) {
    if (obstacles != nullptr) ++obstacles->holdDepth_;
}

TowerObstacles::FrecuencyHold::~FrecuencyHold() {
    TowerObstacles* o = obstacles_.get();
    if (o == nullptr || o->holdDepth_ <= 0) return;
    if (--o->holdDepth_ == 0) o->heldFor_ = nullptr;  // the next refill reads the table afresh
}

void TowerObstacles::increaseTotalBlocksDestroyed(int column, int displacement) {
    board::TowerControll* t = tower();
    if (t == nullptr) return;
    ++t->totalBlocksDestroyed;
    spawnObstacleConditions(*t, column, displacement);
}

void TowerObstacles::increaseDecreaseFrecuency() {
    const game::GameControll* gc = game::runningController();
    game::DataBase* db = game::runningLevelData();
    const board::TowerControll* t = tower();
    if (gc == nullptr || db == nullptr || t == nullptr || gc->arcadeMode == 0) return;
    for (std::string_view key : kSteppingKeys) db->increaseDecreaseFrecuency(key, t->totalBlocksDestroyed);
}

}  // namespace obstacles
