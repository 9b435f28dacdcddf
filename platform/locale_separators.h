#pragma once

#include <QObject>

#include "model/separators.h"

class QLocale;

namespace vellisk {

// The decimal and thousands separators a locale asks for, as single bytes.
Separators separators_of(const QLocale& locale);

// Keeps the rules' separators in step with the user's locale: reads them now
// and again whenever the desktop announces a locale change.
class LocaleSeparatorWatcher : public QObject {
    Q_OBJECT

public:
    explicit LocaleSeparatorWatcher(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vellisk
