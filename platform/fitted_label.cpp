/*
 * Resizes the label at once while it is visible, otherwise leaves a flag for the next show.
 */
#include "platform/fitted_label.h"

namespace vellisk {

void FittedLabel::fit()
{
    stale_ = !isVisible();
    if (!stale_)
        adjustSize();
}

void FittedLabel::showEvent(QShowEvent* event)
{
    if (stale_) {
        stale_ = false;
        adjustSize();
    }
    QLabel::showEvent(event);
}

} // namespace vellisk
