#pragma once

#include "data_store/altersklasse.h"
#include "results_entry/ui/further_page.h"

class Arbeitsordner;
class ListView;

/// `Page4`: marks participants as absent, so that later rounds are paired without them.
class AbsencesPage : public FurtherPage {
    Q_OBJECT

public:
    explicit AbsencesPage(const Arbeitsordner& ordner);

    void enter() override;
    void leave() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose_class(int row);
    void show_participants(std::vector<Teilnehmer> teilnehmer);
    void toggle();
    void save();
    void offer_to_save(const QString& question);

    const Arbeitsordner& ordner_;
    std::vector<Altersklasse> klassen_;
    std::vector<Teilnehmer> teilnehmer_; ///< Of one class, with the marks as the grid shows them.
    bool changed_ = false;

    ListView* class_list_;
    ListView* grid_;
};
