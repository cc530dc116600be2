#pragma once

#include "results_entry/platzierung.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

/// A page of the main window that is reached from "Sonstiges". It has the whole window, without the menu
/// bar, until its own back button is pressed.
class FurtherPage : public QWidget {
    Q_OBJECT

public:
    explicit FurtherPage(const QString& name) { setObjectName(name); }

    /// Reads what the page shows, each time before it comes to the front. When this throws, the user is
    /// told and the page stays behind. In front, the page gets the focus: see `setFocusProxy`.
    virtual void enter() = 0;

    /// Settles what is unsaved, before the page goes behind or the program ends. When this throws, the
    /// user is told and the page stays in front.
    virtual void leave() {}

signals:
    void back_requested();

protected:
    /// Makes this button, and Esc, lead back to "Sonstiges".
    void go_back_on(QAbstractButton* button);
};

/// What the main window offers without knowing how it is done. It builds each page when it is first
/// wanted, takes it over, and runs the actions guarded.
struct FurtherFunctions {
    using MakePage = std::function<FurtherPage*()>;

    MakePage turnierdauer; ///< `Page6`
    MakePage html;         ///< `Page7`; entered only when there is a class.
    MakePage excel;        ///< `Page8`; likewise.

    /// `Cmd_Urkunden`. There is no list while the standings page shows no class.
    std::function<void(QWidget* parent, const std::optional<Platzliste>& tmp_Platz)> urkunden;

    /// `Cmd_Info_Urkunde`
    std::function<void(QWidget* parent)> info_urkunden;
};
