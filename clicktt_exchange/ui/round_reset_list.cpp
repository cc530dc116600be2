/*
 * Lists the classes with their current rounds and sets a class back by one round after two
 * confirmations. open fills and shows the list, and dismiss hides and empties it. ArrRu_loeschen_
 * holds the records in the order of the rows, so a row number finds its class.
 */
#include "clicktt_exchange/ui/round_reset_list.h"

#include "clicktt_exchange/runde_zuruecksetzen.h"
#include "data_store/desk.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/widgets.h"

namespace {

bool confirm_round(QWidget* parent, const Altersklasse& klasse)
{
    // For a class in round 3 the text offers round 2. No is the default, so a hasty Enter resets
    // nothing.
    return message::ask(parent,
                        {"   " + klasse.ak +
                             "\n\n    Soll die aktuelle Runde: " + QString::number(klasse.akt_runde) +
                             "\nauf die neue aktuelle Runde:" + QString::number(klasse.akt_runde - 1) +
                             "\n\nzurückgesetzt werden ?",
                         "Runde zurücksetzen !", message::question},
                        message::Default::no);
}

bool confirm_loss(QWidget* parent)
{
    return message::ask(parent,
                        {"Alle schon eingetragenen Ergebnisse müssen nochmal eingetragen werden.\n\n"
                         "Trotzdem zurücksetzen ?",
                         "ACHTUNG", message::question},
                        message::Default::no);
}

} // namespace

RoundResetList::RoundResetList(const Desk& desk)
    : ListView("List1", {{}, {.characters = 3, .alignment = Qt::AlignRight}}), desk_(desk)
{
    setToolTip("Disziplin und die aktuelle Runde. Mit jedem DblClick eine Runde zurücksetzen.");
    keep_room_when_hidden(this);
    hide();
    on(this, &ListView::row_activated, this, &RoundResetList::step_back);
}

void RoundResetList::open()
{
    fill();
    if (row_count() == 0)
        return;
    // Reached only with at least one class, so row 0 exists.
    show();
    set_current_row(0);
    setFocus();
}

void RoundResetList::dismiss()
{
    hide();
    clear();
    ArrRu_loeschen_.clear();
}

void RoundResetList::fill()
{
    ArrRu_loeschen_ = desk_.ordner.ch_Ak_ausw().records();
    std::vector<QStringList> rows;
    for (const Altersklasse& klasse : ArrRu_loeschen_)
        rows.push_back({klasse.ak, right_aligned(klasse.akt_runde, 2)});
    set_rows(std::move(rows));
}

void RoundResetList::step_back(int row)
{
    const Altersklasse klasse = ArrRu_loeschen_[row];
    // Round 0 has nothing before it, so the activation is ignored without a message.
    if (klasse.akt_runde == 0 || !confirm_round(this, klasse))
        return;

    // The second question comes before any change. Its refusal and a failed reset both end as
    // false.
    const bool done = confirm_loss(this) && runde_zuruecksetzen(desk_.ordner, klasse.ak);
    // Runs also when nothing was reset.
    desk_.anzeige.klassen_kopieren();
    if (!done)
        return;
    fill();
    // Filling starts the list anew, so the row is marked again and the next activation can step
    // the same class back further.
    set_current_row(row);
    message::show(this, {.text = "Runde zurückgesetzt !", .icon = message::exclamation});
}
