// own
#include "platform/commandbutton.h"

namespace orvessa {

// Sets up a push button that takes neither default role, so Enter in a dialog does not press it.
CommandButton::CommandButton(QWidget *parent) : QPushButton(parent), Control(this)
{
    setAutoDefault(false);
    setDefault(false);
}

} // namespace orvessa
