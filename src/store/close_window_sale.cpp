/*
 * Opens its window under a label that names the call.
 */
#include "store/close_window_sale.h"

namespace store {

void CloseWindowSale::ShowWindow() { open("CloseWindowSale.ShowWindow"); }

}  // namespace store
