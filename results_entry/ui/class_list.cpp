/*
 * Draws the classes straight from a list that belongs to someone else, and translates between the
 * current row and its class. The list is held by reference, so `show_classes` has to run again
 * when its length changes.
 */
#include "results_entry/ui/class_list.h"

#include "data_store/dateinamen.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/widgets.h"

ClassList::ClassList(const QString& name, const QString& tooltip, const Klassenliste& klassen)
    : ListView(name, {{}, {.characters = 2, .alignment = Qt::AlignHCenter}}), klassen_(klassen)
{
    setToolTip(tooltip);
}

void ClassList::show_classes()
{
    set_cells(static_cast<int>(klassen_.size()), [this](int row, int column, int role) -> QVariant {
        if (role != Qt::DisplayRole)
            return {};
        // Column 0 holds the class name and column 1 the mark, "^" when all results are in and a
        // blank otherwise.
        return column == 0 ? klassen_[row].klasse.ak : QString(klassen_[row].vollstaendig ? "^" : " ");
    });
}

const Altersklasse* ClassList::current_class() const
{
    // Points into the shared list, so it must not be kept beyond the next refilling of that list.
    return current_row() == no_row ? nullptr : &klassen_[current_row()].klasse;
}

void ClassList::select(const QString& ak)
{
    set_current_row(position_von(klassen_, ak).value_or(0));
}

QWidget* ClassList::with_legend()
{
    // The strip below the list is the frame's own, since the list shows a tooltip of its own.
    return make_tooltip_frame("Shape_Legende", " ^ = alle Ergebnisse eingetragen.", this,
                              {0, 0, 0, fontMetrics().height() + spacing::gap});
}

void show_missing_round(QWidget* parent, const QString& ak, int runde)
{
    message::show(parent, {.text = Runden_Dateiname(ak, runde) + "   fehlt !!  (Auslosung für Runde: " +
                                   right_aligned(runde, 2) + " eventuell neu erstellen.)",
                           .title = "FEHLER:"});
}
