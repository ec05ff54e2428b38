/*
 * Opens its window under a label that names the call.
 */
#include "store/show_new_store.h"

namespace store {

void ShowNewStore::ShowWindow() { open("ShowNewStore.ShowWindow"); }

}  // namespace store
