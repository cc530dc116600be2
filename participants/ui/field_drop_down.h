#pragma once

#include <QComboBox>

#include <functional>

/// A drop-down that offers texts for an entry field. It shows as an arrow beside the field, covers the field
/// while it has the focus, and never changes the field itself. Tab passes it by; F4 and Alt+Down open it.
class FieldDropDown : public QComboBox {
    Q_OBJECT

public:
    struct Options {
        QString tooltip;
        int visible_entries = 0;
        std::function<QStringList()> entries; ///< Asked each time the list opens.
        QLineEdit* field = nullptr;
        QWidget* home = nullptr; ///< Opens the list by key and gets the focus back; the field if null.
        bool takes_typed_text = false;
    };

    FieldDropDown(const QString& name, Options options);

    /// The field and the arrow, as one widget for a layout.
    QWidget* with_field(const QString& name);

    void showPopup() override;
    void hidePopup() override;

signals:
    /// An entry, or a typed text that may be none; without blanks around it.
    void chosen(const QString& entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int position_of(const QString& text) const;
    void take_typed_text();

    Options options_;
};
