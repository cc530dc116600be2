#pragma once

#include <QDialog>

#include <optional>

class QAbstractButton;

/// The base of every window of the program; `exec` shows it modally.
///
/// Unlike a plain dialog, it isn't closed by Esc or Enter. Esc presses the visible button that was given to
/// `press_on_escape`, so each page can have its own or none.
class Window : public QDialog {
    Q_OBJECT

public:
    enum class Frame { with_close_box, without_close_box, resizable, none };

    Window(const QString& name, const QString& caption, Frame frame, QWidget* parent);

    /// A picture of resources/graphic that fills the window behind its controls.
    void set_background(const QString& picture_name);

    /// Resizes to this size or to what the screen allows, and moves to the screen's centre.
    void fit_to_screen(QSize wanted);

    /// While held, the window shows no frame and stays where it is: neither the frame nor the window
    /// manager moves, minimises, maximises or closes it.
    void hold_frame(bool held);

signals:
    void activated();
    void deactivated();

protected:
    /// What the close box does, where there is one.
    virtual void close_box_pressed() { reject(); }

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void set_flags(Qt::WindowFlags flags);

    QPixmap background_;
    Qt::WindowFlags own_flags_;        ///< The frame's flags while it is held.
    std::optional<QPoint> held_place_; ///< Where the window stays while its frame is held.
};

void press_on_escape(QAbstractButton* button);
