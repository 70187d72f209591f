#pragma once

#include <QComboBox>

// A drop-down list that says when it is about to drop down, so that its
// entries can be read afresh.
class DropDownBox final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void droppingDown();
};
