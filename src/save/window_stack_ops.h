#pragma once

#include <string>

namespace save::window_stack {

// Operations shared by StackSQL and StackSQLAPPS1; each records its connection text in
// the calling class's field.
void setAvailable(std::string& r_connText, const std::string& tag, int available);
int prioridadOf(std::string& r_connText, const std::string& tag);
int onceOf(std::string& r_connText, const std::string& tag);
bool rowExists(std::string& r_connText, int prio, int subprio);

}  // namespace save::window_stack
