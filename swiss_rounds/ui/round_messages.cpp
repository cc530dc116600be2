/*
 * Holds the boxes around the creation of a round: the question before a round is replaced, one box
 * per kind of refusal and the notice of success. `RoundPage` passes the question on as a callback
 * and picks one of the other two by the result.
 */
#include "swiss_rounds/ui/round_messages.h"

#include "platform_adapters/text.h"
#include "platform_adapters/ui/message.h"
#include "swiss_rounds/runde_erstellen.h"

// No is the default answer, so a hasty Enter does not delete the results.
bool ask_to_create_again(QWidget* parent)
{
    return message::ask(parent,
                        {.text = "Die aktuelle Runde nochmals erstellen ?\n\n"
                                 "( ACHTUNG: Die Ergebnisse dieser Runde werden gelöscht ! )",
                         .title = "VORSICHT !",
                         .icon = message::stop},
                        message::Default::no);
}

void show_refusal(QWidget* parent, const Absage& refusal)
{
    // Without a `default` branch the compiler can warn when a new reason has no case here.
    switch (refusal.grund) {
    case Absage::Grund::ein_teilnehmer:
        return message::show(parent, {.text = refusal.text, .title = "ABBRUCH"});
    case Absage::Grund::unzulaessig:
        return message::show(parent, {.text = refusal.text, .title = "ACHTUNG:", .icon = message::stop});
    case Absage::Grund::nicht_bestaetigt:
        // The user has just declined, so a further box would tell nothing new.
        return;
    case Absage::Grund::keine_paarung:
        return message::show(parent, {.text = refusal.text, .icon = message::stop});
    case Absage::Grund::freilos_fehlt:
        return message::show(parent, {.text = refusal.text});
    case Absage::Grund::zu_wenig_paarungen:
        return message::show(parent, {.text = refusal.text, .title = "zu wenig Paarungen"});
    }
}

void show_round_created(QWidget* parent, const Rundenauftrag& order)
{
    // The box has a timeout of 4 seconds, and round 3 appears in it as "03".
    message::show(parent, {.text = "Spieleliste der Runde: " + zero_padded(order.runde, 2) + " für " +
                                   order.ak + " erstellt !",
                           .icon = message::information,
                           .timeout_ms = 4000});
}
