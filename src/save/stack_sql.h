#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace save {

// The map's pop-up window queue: table `WindowStack` of "stackwin.sqlite", one row per
// window tag with eight columns in this order: Tag, Prioridad, Subprioridad, ONCE,
// MovePortrait, Lvl ("0" or levels joined by ","), Time ("0" or "MM,dd,yy-MM,dd,yy") and
// Available (1 = due). Row reads return the columns as texts in that order. Every read
// is guarded: no row (or NULL in its first column) gives the default.
//
// A scene may carry the component; it has no behaviour of its own.
class StackSQL : public engine::Component {
public:
    // The connection text of the last operation (kept by the running engine).
    static std::string& conn_db();

    bool wantsUpdate() const override { return false; }

    static void openConnection();
    // Puts the template back when a saved file exists; nothing when it is missing (the
    // next operation copies the template anyway).
    static void rewriteBD();

    static void YesAvailable(const std::string& windowTag);
    static void NoAvailable(const std::string& windowTag);
    // Drops the level gate of a window (Lvl = "0").
    static void QuitLvlReq(const std::string& windowTag);

    // Every column of the tag's row, as texts.
    static std::vector<std::string> getValues(const std::string& windowTag);
    // Every row in table order, each as its eight columns.
    static std::vector<std::vector<std::string>> allRows();
    // The first due window by priority, then sub-priority; empty when none is due.
    static std::vector<std::string> getWindowInfo();
    // The older manager's walk from the position kept in "PrioridadWin"/"SubPrioridadWin".
    static std::vector<std::string> getNextWin();

    static int getMaxPrioridad();
    static int getPrioridad(const std::string& nameTag);
    static int getOnce(const std::string& nameTag);
    // Is there a row at (prio, subprio + 1)?
    static bool confirmNext(int prio, int subprio);
    // Tag and Time (checkDate) or Tag and Lvl (checkLvls) of the rows at (prio, subprio).
    static std::vector<std::string> checkDate(int prio, int subprio);
    static std::vector<std::string> checkLvls(int prio, int subprio);

    // Tag to Lvl of the rows with a level gate, tag to Time of those with a date gate.
    static std::map<std::string, std::string> newCheckLvls();
    static std::map<std::string, std::string> newCheckDates();
    // Tags of the rows with a level or a date gate, in table order.
    static std::vector<std::string> getTagsWithLvlAndDates();
    static std::string getLevels(const std::string& tagName);
    static std::string getDates(const std::string& tagName);
};

}  // namespace save
