#pragma once

#include <QWidget>

namespace vellisk {

// The About window. A plain placeholder until its content lands.
class TfrmAbout : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};

} // namespace vellisk
