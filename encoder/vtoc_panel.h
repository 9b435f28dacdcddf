#pragma once

#include <QWidget>

namespace vellisk {

// The value-to-colour panel. For now it holds only the two controls its host
// configures; the converter itself comes next.
class TVtoC : public QWidget {
    Q_OBJECT

public:
    explicit TVtoC(QWidget* parent = nullptr);
};

} // namespace vellisk
