#include "app/App.h"
#include "conversion/chinoisarabe.h"
#include "framework/Focus.h"
#include "window/Fpr.h"

bool App::verifier2italique()
{
    // The provisional state of a reading is kept as the italic style of EFcr; a run in
    // progress hands it to the field first.
    fw::ClearFocus();
    chinoisarabe::montrerstyle();
    return ::Fpr()->EFcr()->Italic();
}
