#pragma once

#include "platform_adapters/ui/report/print_toggles.h"
#include "results_entry/klassenliste.h"
#include "results_entry/platzierung.h"

#include <QWidget>

class ClassList;
class ListView;
class QButtonGroup;
class QLabel;

/// `Page2`: the standings of a class, and its printouts.
class StandingsPage : public QWidget {
    Q_OBJECT

public:
    StandingsPage(const Arbeitsordner& ordner, const Klassenliste& klassen);

    /// The page has come to the front.
    void enter();

    /// A round of this class was opened on the results page, so the class is offered first.
    void propose(const QString& ak);

    /// There is a list exactly while the page shows a class.
    const std::optional<Platzliste>& tmp_Platz() const { return tmp_Platz_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum PrintChoice { game_list = 1, game_list_with_sets, standings };

    QWidget* make_print_choice();
    void druck_optionen1_4(int choice);
    void discard();
    void build();
    report::Document chosen_printout() const;
    void print();

    const Arbeitsordner& ordner_;
    std::optional<Platzliste> tmp_Platz_;
    QString proposed_class_;

    QLabel* heading_;
    ClassList* class_list_;
    ListView* grid_;
    QButtonGroup* print_choice_;
    QLabel* print_label_;
    Button* print_button_;
    report::PrintToggles toggles_;
};
