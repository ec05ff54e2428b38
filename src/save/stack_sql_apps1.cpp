/*
 * Forwards each window-queue operation to the shared window_stack functions, handing them
 * conn_db() as the string where they record their connection text. Nothing here calls
 * openConnection() first; it is a separate step for the caller.
 */
#include "save/stack_sql_apps1.h"

#include "save/connection_record.h"
#include "save/save_file.h"
#include "save/window_stack_ops.h"

namespace save {

std::string& StackSQLAPPS1::conn_db() { return connectionRecordOf<StackSQLAPPS1>(); }

void StackSQLAPPS1::openConnection() { SaveFile::ensure(SaveFileId::WindowStack); }
void StackSQLAPPS1::YesAvailable(const std::string& windowTag) { window_stack::setAvailable(conn_db(), windowTag, 1); }
void StackSQLAPPS1::NoAvailable(const std::string& windowTag) { window_stack::setAvailable(conn_db(), windowTag, 0); }
int StackSQLAPPS1::getOnce(const std::string& nameTag) { return window_stack::onceOf(conn_db(), nameTag); }
int StackSQLAPPS1::getPrioridad(const std::string& nameTag) { return window_stack::prioridadOf(conn_db(), nameTag); }
// Looks one step ahead within the same prio: confirmNext(2, 3) asks for the row (2, 4).
bool StackSQLAPPS1::confirmNext(int prio, int subprio) {
    return window_stack::rowExists(conn_db(), prio, subprio + 1);
}

}  // namespace save
