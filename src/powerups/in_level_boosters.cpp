/*
 * Ties each in-level booster to its fields in GameControll, its text keys and its achievement call
 * through member pointers, so one routine can serve all five on any GameControll object. Both
 * functions hand out references into a single static table.
 */
#include "powerups/in_level_boosters.h"

namespace powerups {

const std::array<InLevelBoosterInfo, 5>& inLevelBoosters() {
    using GC = game::GameControll;
    using DB = game::DataBase;
    // The rows must keep the order of the enum's values, since inLevelBooster uses the value as an
    // index: Area is 3 and reads the fourth row.
    static const std::array<InLevelBoosterInfo, 5> table{{
        {InLevelBooster::Block, &GC::executeBlockPU, &GC::blockPUCounter, &GC::InfiniteWandOnLevel,
         &GC::TutorialWandOnLevel, "BlockPowerUp", "AIRDRIER", &DB::achivementAddAirDrier},
        {InLevelBooster::Row, &GC::executeRowPU, &GC::rowPUCounter, &GC::InfinitePlaneOnLevel,
         &GC::TutorialPlaneOnLevel, "RowPowerUp", "PLANE", &DB::achivementAddAirplane},
        {InLevelBooster::Column, &GC::executeColPU, &GC::colPUCounter, &GC::InfiniteHammerOnLevel,
         &GC::TutorialHammerOnLevel, "ColPowerUp", "HAMMER", &DB::achivementAddHammer},
        {InLevelBooster::Area, &GC::executeAreaPU, &GC::areaPUCounter, &GC::InfiniteTNTOnLevel,
         &GC::TutorialTNTOnLevel, "AreaPowerUp", "TNT", &DB::achivementAddTNT},
        {InLevelBooster::Colour, &GC::executeColorPU, &GC::colorPUCounter, &GC::InfiniteUnicornOnLevel,
         &GC::TutorialUnicornOnLevel, "ColorPowerUp", "MEGAPHONE", &DB::achivementAddUnicorn},
    }};
    return table;
}

const InLevelBoosterInfo& inLevelBooster(InLevelBooster booster) {
    return inLevelBoosters()[static_cast<std::size_t>(booster)];
}

}  // namespace powerups
