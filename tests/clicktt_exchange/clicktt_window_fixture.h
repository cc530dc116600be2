/*
 * Lets a test import or update a download through the click-TT window and then read the
 * participants back from their table. The helpers set up the answers and the file first and click
 * last, since the click is what brings up the questions. A test can look at page() to see where
 * the window has gone.
 */
#pragma once

#include "clicktt_exchange/ui/clicktt_window.h"
#include "tests/support/sample_download.h"
#include "tests/support/window_test.h"

#include <QStackedWidget>

/// The click-TT window, open on its page for a new tournament.
class ClickttWindowFixture : public WindowTest {
protected:
    static constexpr auto Yes = QMessageBox::Yes;
    static constexpr auto No = QMessageBox::No;

    ClickttWindowFixture()
    {
        show_window(window);
        click(window, "cmd_neues_Turnier");
    }

    QString page() const
    {
        return control<QStackedWidget>(window, "Pageframe1").currentWidget()->objectName();
    }

    void will_choose(const SampleDownload& download)
    {
        will_choose_file(download.write_to(drive.filePath("teilnehmer.xml")));
    }

    /// `answers` are for the questions that follow the one about deleting.
    void begin_with(const SampleDownload& download,
                    std::initializer_list<QMessageBox::StandardButton> answers = {})
    {
        // Answers are used in order, so the Yes to deleting must come before those of the test.
        will_answer({Yes});
        will_answer(answers);
        will_choose(download);
        click(window, "Cmd_Click_tt");
    }

    void update_with(const SampleDownload& download)
    {
        // Unlike begin_with, this prepares no answer; a test that expects a question has to do so
        // itself.
        will_choose(download);
        click(window, "Cmd_Click_aktualisieren");
    }

    /// "start number|name|club|class|player id|match mark", in record order.
    QStringList participants() const
    {
        QStringList rows;
        for (const Teilnehmer& t : ordner.ch_Teiln())
            rows += QStringList{QString::number(t.lfd_nr), t.name, t.verein, t.ak, t.player, t.j}.join('|');
        return rows;
    }

    ClickttWindow window{desk, nullptr};
};
