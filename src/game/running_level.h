#pragma once

namespace board { class TowerControll; }
namespace hud { class GameHuds; }

namespace game {

class CameraControll;
class DataBase;
class GameControll;

// The one way code outside the controller reaches the running level. Each call looks the
// object up afresh (nothing is cached, so nothing can dangle) and returns nullptr when it
// is absent: before the first controller exists, on the map, or once the level scene is
// gone. The first miss of each kind writes one log line; the next is written only after
// that object has been found again, so a caller polling every frame does not flood the log.
GameControll* runningController();
DataBase* runningLevelData();          // the level's data and counters (not SQL)
CameraControll* runningCameraRig();    // the level scene's camera rig
board::TowerControll* runningTower();
hud::GameHuds* runningHuds();          // the in-level HUD, held by the camera rig

}  // namespace game
