/*
 * Fills the level's tower with pillows from two stocks, and looks up the mode, fall time, sounds
 * and effects that pillows use. splitStock sorts the child pillows by colour; CreateCilinder then
 * walks the grid, reads the layout's code for a cell and calls spawnBlock, which works through
 * takeFromStock and place. The stocks, layout, ren and col must be set before the build, because
 * spawning draws on them. The first entry of initialBlockList is a shared placeholder for cells
 * that get no pillow. A routine started by the build recolours and decorates the grid shortly
 * afterwards.
 */
#include "board/tower_controll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/block.h"
#include "board/cell_code.h"
#include "board/ornament_size.h"
#include "board/tower_layout.h"
#include "effects/vfx_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "shell/sound_control.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "obstacles/tower_obstacles.h"

namespace board {

// --- BlockGrid ------------------------------------------------------------------------

void BlockGrid::resize(int rows, int cols) {
    // Negative sizes become 0, which makes inside() false for any cell. Pillows stored earlier are
    // dropped from the grid, not carried over.
    rows_ = std::max(0, rows);
    cols_ = std::max(0, cols);
    cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), {});
}

Block* BlockGrid::at(int r, int c) const {
    if (!inside(r, c)) return nullptr;
    // Cells lie row after row: with 30 columns, cell (2, 5) is entry 2 * 30 + 5 = 65.
    return cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)].get();
}

void BlockGrid::set(int r, int c, Block* block) {
    // A position outside the grid is ignored without a log, so the caller gets no sign that
    // nothing was stored.
    if (!inside(r, c)) return;
    cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)] =
        engine::Handle<Block>(block);
}

// --- Stocks and placement ---------------------------------------------------------------

void TowerControll::splitStock() {
    // Both lists are rebuilt in child order, so the first tagged pillow with a colour below
    // avalibleMaterials becomes the placeholder. avalibleMaterials must already hold the level's
    // value: with 4, colours 0 to 3 go to the initial stock and higher ones to the other.
    initialBlockList.clear();
    remanentBlockList.clear();
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (!object.compareTag("Block")) continue;
        Block* b = object.getComponent<Block>();
        if (b == nullptr) continue;
        if (b->color < avalibleMaterials) {
            initialBlockList.emplace_back(b);
        } else {
            remanentBlockList.emplace_back(b);
        }
    }
}

// Null while the initial stock is empty. The same pillow may stand in several cells at once, so
// code that changes a cell's pillow should compare it with this one first.
Block* TowerControll::placeholder() const {
    return initialBlockList.empty() ? nullptr : initialBlockList.front().get();
}

int TowerControll::randomStockIndex(const std::vector<engine::Handle<Block>>& stock) const {
    const int n = static_cast<int>(stock.size());
    if (n < 2) return -1;  // only the first entry left: it is never handed out
    const int i = engine::safeFloorToInt(engine::Random::range(1.0f, static_cast<float>(n - 1)), 1);
    // The clamp keeps the index within 1 to n - 1 however the draw rounds; with n = 2 both bounds
    // are 1 and the second entry is taken.
    return std::clamp(i, 1, n - 1);
}

// Moves one stock entry into the cell and returns it. An index out of range, such as the -1 of an
// exhausted stock, returns null instead, so callers must test the result before touching the
// pillow.
Block* TowerControll::takeFromStock(std::vector<engine::Handle<Block>>& stock, int index, int nRen, int nCol) {
    if (index < 1 || index >= static_cast<int>(stock.size())) {
        // The scene's stock ran dry: the cell takes the busy placeholder rather than nothing.
        engine::Log::error("TowerControll: pillow stock empty, cell " + std::to_string(nRen) + "," +
                           std::to_string(nCol) + " keeps the placeholder");
        Block* p = placeholder();
        if (p != nullptr) {
            blockGrid.set(nRen, nCol, p);
            p->isBussyFalling = true;
        }
        return nullptr;
    }
    Block* pillow = stock[static_cast<std::size_t>(index)].get();
    // The last entry takes the freed slot: the stock's order carries no meaning beyond
    // its first entry, and a full stock is thousands of pillows long.
    stock[static_cast<std::size_t>(index)] = stock.back();
    // If index was the last entry, the copy above went onto itself and this still removes it.
    stock.pop_back();
    // The dead entry is already removed, so each retry sees a shorter stock and the recursion must
    // end. The retry draws at random, so a requested colour may be lost here.
    if (pillow == nullptr) return takeFromStock(stock, randomStockIndex(stock), nRen, nCol);
    place(*pillow, nRen, nCol);
    return pillow;
}

void TowerControll::place(Block& p, int r, int c) {
    blockGrid.set(r, c, &p);
    p.isBussyFalling = false;
    p.isDetachableDummy = false;
    engine::Transform& t = p.transform();
    t.setParent(&transform(), true);
    t.setPosition(engine::Vec3(0.0f, static_cast<float>(r) * colHeight, 0.0f));
    // Whole degrees per column: 30 columns give 12, so column 5 is turned by 60. The division
    // drops any remainder, so the columns close the circle evenly when col divides 360.
    const int unit = col > 0 ? 360 / col : 0;
    t.setRotation(engine::quatFromEuler(engine::Vec3(0.0f, static_cast<float>(c * unit), 0.0f)));
    // The pillow keeps its own copy of its cell, which has to agree with the grid entry set above.
    p.ren = r;
    p.col = c;
    p.avoidUndone = avoidUndone;
    p.isDetachable = gameplayType() != Conquer;
    p.setColliderEnabled(true);
    p.enableBlock();
}

Block* TowerControll::spawnBlock(int nRen, int nCol) {
    // While a colour is cooling down, the draw goes through the coloured overload, which replaces
    // that colour. The lower limit of 1 keeps the range valid when no material is available.
    if (colorCoolDown >= 0) {
        return spawnBlock(nRen, nCol, engine::Random::range(0, std::max(1, avalibleMaterials)));
    }
    Block* p = takeFromStock(initialBlockList, randomStockIndex(initialBlockList), nRen, nCol);
    if (p != nullptr) p->gameObject().setName("OnGrid  COL" + std::to_string(nCol));
    return p;
}

Block* TowerControll::spawnBlock(int nRen, int nCol, int color) {
    // With 4 materials and colour 3 cooling down, a request for 3 becomes (3 + 1) % 4 = 0. With a
    // single material it wraps back to the same colour.
    if (color == colorCoolDown && avalibleMaterials > 0) color = (color + 1) % avalibleMaterials;
    std::vector<engine::Handle<Block>>& stock = color < avalibleMaterials ? initialBlockList : remanentBlockList;
    int index = -1;
    for (std::size_t i = 1; i < stock.size(); ++i) {
        Block* candidate = stock[i].get();
        if (candidate != nullptr && candidate->color == color) {
            index = static_cast<int>(i);
            break;
        }
    }
    // With no pillow of that colour left, a random one from the same stock is used, so the result
    // can differ from the colour asked for.
    if (index < 0) index = randomStockIndex(stock);
    Block* p = takeFromStock(stock, index, nRen, nCol);
    if (p != nullptr) p->gameObject().setName(p->gameObject().name() + " COL" + std::to_string(nCol));
    return p;
}

// --- Build ------------------------------------------------------------------------------

void TowerControll::CreateCilinder() {
    // ren comes in as the number of playable rows and leaves one larger: 10 becomes 11, with row
    // 10 as the spare. A second call would add yet another row. For 10 playable rows and a
    // colHeight of 0.21 the crown stands at 11 * 0.21 = 2.31.
    const int playableRows = ren;
    if (engine::GameObject* crown = crownInstance.get()) {
        crown->transform().setPosition(engine::Vec3(0.0f, static_cast<float>(playableRows + 1) * colHeight, 0.0f));
    }
    ren = playableRows + 1;
    blockGrid.resize(ren, col);
    if (layout_ == nullptr) engine::Log::warning("TowerControll: no level layout, every pillow is random");
    const int materialCount = static_cast<int>(materials.size());

    for (int c = 0; c < col; ++c) {
        for (int r = 0; r < ren; ++r) {
            if (layout_ == nullptr || !layout_->validRowTemplate(r)) {
                spawnBlock(r, c);
            } else {
                const int k = layout_->getGridData(r, c);
                const CellCode code = decodeCellCode(k, materialCount);
                if (code.mended) {
                    engine::Log::warning("TowerControll: cell code " + std::to_string(k) + " at " + std::to_string(r) +
                                         "," + std::to_string(c) + " fits no pillow rule, a random pillow is used");
                }
                Block* p = nullptr;
                switch (code.pillow) {
                    case CellCode::Pillow::Random: p = spawnBlock(r, c); break;
                    case CellCode::Pillow::Coloured: p = spawnBlock(r, c, code.colour); break;
                    case CellCode::Pillow::Static:
                    case CellCode::Pillow::StaticWithEater:
                        p = spawnBlock(r, c);
                        // The null test keeps the shared placeholder from being made static when
                        // the stock has run dry.
                        if (p != nullptr) p->setStatic(false, false, true);
                        break;
                }
                // The eater and the condition are addressed by cell, so they follow the spawn that
                // fills it.
                if (code.pillow == CellCode::Pillow::StaticWithEater) {
                    if (obstacles::TowerObstacles* o = obstacles()) o->addBlockEater(*this, r, c, nullptr, 0);
                }
                if (code.placesCondition) addCondition(code.condition, code.conditionColour, r, c);
            }
            if (r == ren - 1) {
                // The cell is read back from the grid because it may hold the placeholder;
                // deactivating that one would affect every cell sharing it.
                if (Block* spare = blockAt(r, c); spare != nullptr && spare != placeholder()) {
                    spare->fixWinPoint();
                    spare->gameObject().setActive(false);
                }
            }
        }
    }

    // Obstacles are placed after both loops, when the whole grid has been filled.
    if (obstacles::TowerObstacles* o = obstacles()) {
        o->placeRandomObstacles();
        o->checkGreen();
        o->checkGreenRandomSecuencer();
        // Each value is a bit mask: 5 is binary 101 and adds rings for bits 0 and 2. Zero or a
        // negative value adds none, and the loop stops at bit 30, short of the sign bit.
        const int masks[2] = {layout_ != nullptr ? layout_->getTemplateData("ringLeft") : 0,
                              layout_ != nullptr ? layout_->getTemplateData("ringRight") : 0};
        for (int side = 0; side < 2; ++side) {
            if (masks[side] < 1) continue;
            for (int bit = 0; bit < 31; ++bit) {
                if ((masks[side] >> bit) & 1) o->addRing(*this, side == 1, bit);
            }
        }
    }
    // built() turns true before the routine has recoloured pillows or placed ornaments, so it does
    // not promise final colours or static pillows.
    built_ = true;
    startRoutine(initTowerCoroutine());
}

engine::Routine TowerControll::initTowerCoroutine() {
    co_await engine::waitSeconds(0.1);
    // Recolouring comes first; in the other order it could call setMaterial on pillows the
    // ornaments had already made static.
    if (gameplayType() == Conquer) reduceFragmentation();
    CreateStaticOrnaments();
}

bool TowerControll::hasEqualNeighbor(int r, int c) const {
    const Block* b = blockAt(r, c);
    if (b == nullptr) return false;
    auto same = [&](int rr, int cc) {
        const Block* n = blockAt(rr, cc);
        return n != nullptr && n->color == b->color;
    };
    // Columns wrap round the cylinder: with 30 columns, the left neighbour of column 0 is column
    // 29.
    if (same(r, leftBlock(c)) || same(r, rightBlock(c)) || same(upBlock(r), c)) return true;
    // downBlock(0) is row 0 itself, so without the r > 0 test a bottom pillow would match itself.
    return r > 0 && same(downBlock(r), c);
}

int TowerControll::getRandNeighborColor(int r, int c) const {
    const int k = engine::safeFloorToInt(engine::Random::range(0.0f, 3.0f));
    const Block* n = nullptr;
    switch (k) {
        case 0: n = blockAt(r, leftBlock(c)); break;
        case 1: n = blockAt(r, rightBlock(c)); break;
        case 2: n = blockAt(upBlock(r), c); break;
        default: n = blockAt(downBlock(r), c); break;
    }
    return n != nullptr ? n->color : -1;
}

void TowerControll::reduceFragmentation() {
    // The spare row is left out. Pillows change in place, so each test sees the grid as the
    // earlier steps of the sweep left it.
    for (int r = 0; r <= ren - 2; ++r) {
        for (int c = 0; c < col; ++c) {
            if (hasEqualNeighbor(r, c)) continue;
            Block* b = blockAt(r, c);
            if (b == nullptr) continue;
            const int colour = getRandNeighborColor(r, c);
            // Non-playable neighbour colours (-1, 98, 99) leave the pillow as it is.
            if (colour >= 0 && colour < avalibleMaterials) b->setMaterial(colour);
        }
    }
}

void TowerControll::CreateStaticOrnaments() {
    if (ornamentFrecuency <= 0) {
        if (ornamentFrecuency == 0) engine::Log::info("TowerControll: ornament frequency 0, no ornaments");
        return;
    }
    // Three character slots put the first anchor row at 5. The limit applies to anchors; a tall
    // footprint can reach below it.
    const int firstRow = static_cast<int>(NpcChars.size()) + 2;
    if (firstRow >= ren - 1) return;
    int count = 0;
    for (int r = firstRow; r <= ren - 2; ++r) {
        for (int c = 0; c < col; ++c) {
            // Cells count row by row, even those without a pillow. With a frequency of 40 and 30
            // columns, the first anchor is column 9 of the second row and the next is column 19 of
            // the third.
            ++count;
            if (count % ornamentFrecuency != 0) continue;
            Block* anchor = blockAt(r, c);
            if (anchor == nullptr) continue;
            anchor->setStatic(false, true, true);
            engine::GameObject* ornament = anchor->ornamentInstance.get();
            const OrnamentSize* size = ornament != nullptr ? ornament->getComponent<OrnamentSize>() : nullptr;
            // Without an ornament or its size, the anchor alone stays static.
            if (size == nullptr) continue;
            // The footprint runs down and to the left of the anchor, wrapping round the tower. A 2
            // by 2 ornament at (5, 0) with 30 columns covers (5, 0), (5, 29), (4, 0) and (4, 29).
            for (int k = size->sy - 1; k >= 0; --k) {
                for (int m = size->sx - 1; m >= 0; --m) {
                    int cc = c;
                    for (int step = 0; step < m; ++step) cc = leftBlock(cc);
                    Block* foot = blockAt(r - k, cc);
                    if (foot == nullptr) continue;
                    foot->setStatic(false, false, true);
                    // With sy = 3 and freeRow = 2, rows r and r - 2 are opened while row r - 1
                    // keeps its flag; a freeRow of 0 exempts no row.
                    if (size->block && k + 1 != size->freeRow) foot->open = true;
                }
            }
        }
    }
}

// --- Services ---------------------------------------------------------------------------

std::string TowerControll::nextScaleClip() {
    const shell::SoundControl* sound = soundPlayer();
    if (sound == nullptr) return {};
    const std::vector<std::string>& selectionAudioScale = sound->selectionAudioScale;
    const int n = static_cast<int>(selectionAudioScale.size());
    if (n == 0) return {};
    // The index walks back and forth: three clips play as 0, 1, 2, 1, 0, 1. With one clip both
    // tests fire and the clamp below holds the index at 0.
    if (audioScaleIndex + audioScaleIncrement >= n) audioScaleIncrement = -1;
    if (audioScaleIndex + audioScaleIncrement < 0) audioScaleIncrement = 1;
    const int index = std::clamp(audioScaleIndex, 0, n - 1);
    audioScaleIndex = std::clamp(audioScaleIndex + audioScaleIncrement, 0, n - 1);
    return selectionAudioScale[static_cast<std::size_t>(index)];
}

void TowerControll::playStar() {
    if (selectedBlocks.empty()) return;
    if (Block* first = selectedBlocks.front().get()) first->playStar();
}

obstacles::TowerObstacles* TowerControll::obstacles() const {
    return gameObject().getComponent<obstacles::TowerObstacles>();
}

void TowerControll::addCondition(int cond, int color, int ro, int co) {
    if (obstacles::TowerObstacles* o = obstacles()) o->addCondition(*this, cond, color, ro, co);
}

std::vector<Block*> TowerControll::scenePillows() const {
    std::vector<Block*> all;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (!object.compareTag("Block")) continue;
        if (Block* b = object.getComponent<Block>()) all.push_back(b);
    }
    return all;
}

}  // namespace board

namespace board {

int TowerControll::gameplayType() const {
    if (gameplayOverride >= 0) return gameplayOverride;
    if (const game::GameControll* controller = game::runningController()) {
        return static_cast<int>(controller->typeGameplay);
    }
    return Defend;
}

float TowerControll::timeForBlockFall() const {
    const game::GameControll* controller = game::runningController();
    const float step = controller != nullptr ? controller->timeForBlockFall() : 0.05f;
    // A zero, negative, infinite or NaN step falls back to 0.05, so callers get a finite, positive
    // time.
    return step > 0.0f && std::isfinite(step) ? step : 0.05f;
}

shell::SoundControl* TowerControll::soundPlayer() const {
    // The controller's own reference wins; the search by object name covers a scene without a
    // controller or with that reference unset. The result can still be null.
    if (const game::GameControll* controller = game::runningController()) {
        if (shell::SoundControl* s = controller->soundControll.get()) return s;
    }
    engine::GameObject* object = engine::GameObject::find("SoundControll");
    return object != nullptr ? object->getComponent<shell::SoundControl>() : nullptr;
}

effects::VFXControll* TowerControll::effectsPlayer() const {
    if (const game::GameControll* controller = game::runningController()) {
        if (effects::VFXControll* v = controller->vfxControll.get()) return v;
    }
    engine::GameObject* object = engine::GameObject::find("VFXControll");
    return object != nullptr ? object->getComponent<effects::VFXControll>() : nullptr;
}

void TowerControll::playSound(const SoundCue& cue, float volume) {
    shell::SoundControl* s = soundPlayer();
    if (s == nullptr) return;
    // The volume reaches the Direct route alone; the other routes ignore it.
    switch (cue.route) {
        case SoundRoute::None: break;
        case SoundRoute::Pop: s->destroyBlockSound(); break;
        case SoundRoute::OpenCondition1: s->openCondition1Sound(); break;
        case SoundRoute::OpenCondition2: s->openCondition2Sound(); break;
        case SoundRoute::OpenCondition3: s->openCondition3Sound(); break;
        case SoundRoute::Channel: s->destroyConditionSound(cue.clip); break;
        case SoundRoute::Direct: s->playClip(cue.clip, volume); break;
    }
}

void TowerControll::spawnEffect(const EffectCue& cue, Block& on) {
    effects::VFXControll* v = effectsPlayer();
    if (v == nullptr) return;
    std::string name = cue.effect;
    if (cue.colourIndex >= 0) name += std::to_string(cue.colourIndex);  // one template per colour
    engine::GameObject* anchor = cue.anchor == EffectAnchor::DecalPoint ? on.decalPoint.get() : on.jumpPoint.get();
    // An obstacle cue on a pillow without an obstacle keeps the jump point chosen above. If the
    // chosen anchor is missing too, the pillow's own position is used.
    if (cue.anchor == EffectAnchor::Obstacle && on.winConditionInstance.get() != nullptr) {
        anchor = on.winConditionInstance.get();
    }
    const engine::Vec3 at = anchor != nullptr ? anchor->transform().position() : on.transform().position();
    const engine::Quat turn =
        cue.turned ? engine::quatFromEuler(engine::Vec3(-90.0f, 0.0f, 0.0f)) : engine::Quat(1, 0, 0, 0);
    // Obstacle effects are parented to their anchor, while the others get a position and no
    // parent.
    engine::Transform* parent = cue.anchor == EffectAnchor::Obstacle && anchor != nullptr ? &anchor->transform() : nullptr;
    v->spawn(name, at, turn, parent);
}

}  // namespace board
