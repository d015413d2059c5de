/*
 * Flushes the store first, then asks the platform to quit.
 */
#include "contacts/BtnBeendenController.h"

void BtnBeendenController::QuitApplication() {
    platform_.store.Flush();
    platform_.lifecycle.Quit();
}
