/*
 * Supports the tests with a fixed clock, copies of the data folder, writes that fail on demand and
 * a second reader for the tables. snapshot() and restore() work on the raw bytes of the files, so
 * equal snapshots mean equal files. FailingWrite hooks into files::observe_writes() for as long as
 * it lives and throws before the write happens.
 */
#include "tests/support/desk_test.h"

#include "platform_adapters/wall_clock.h"

#include <QJsonDocument>
#include <QProcess>

DeskTest::DeskTest()
{
    // The held time applies beyond this object, so the destructor has to release it or the next
    // test would inherit it.
    wall_clock::hold_at(QDateTime({2025, 4, 26}, {12, 0}));
}

DeskTest::~DeskTest()
{
    wall_clock::hold_at(std::nullopt);
}

std::map<QString, QByteArray> DeskTest::snapshot() const
{
    std::map<QString, QByteArray> contents;
    for (const QString& name : files::names_in(ordner.path()))
        contents[name] = files::read(ordner.path_of(name));
    return contents;
}

void DeskTest::restore(const std::map<QString, QByteArray>& snapshot) const
{
    // Empties the folder first; files created after the snapshot would otherwise survive the
    // restore.
    for (const QString& name : files::names_in(ordner.path()))
        ordner.remove(name);
    for (const auto& [name, content] : snapshot)
        files::replace(ordner.path_of(name), content, files::Flush::no);
}

FailingWrite::FailingWrite(int nth)
{
    // The counter lives in the lambda, which is why it is mutable. With nth = 2 it goes 1, 0, -1,
    // so the second write fails and the third passes again.
    fail_when([left = nth](const QString&) mutable { return --left == 0; });
}

FailingWrite::FailingWrite(const QString& path_part)
{
    // Each matching write fails, not just the first. Case is ignored and a part of the path is
    // enough, so "Herren_ru01" also catches Ext_Herren_ru01.dbf.
    fail_when([path_part](const QString& path) { return path.contains(path_part, Qt::CaseInsensitive); });
}

FailingWrite::~FailingWrite()
{
    // Leaves no observer at all instead of bringing back an earlier one, so two of these must not
    // overlap.
    files::observe_writes({});
}

void FailingWrite::fail_when(std::function<bool(const QString&)> due)
{
    // The lambda keeps this, so the object has to stay in place until its destructor removes the
    // observer. The failure is counted first, as the throw ends the call.
    files::observe_writes([this, due = std::move(due)](const QString& path) {
        if (!due(path))
            return;
        ++failures_;
        throw FileError(path, "kann nicht geschrieben werden");
    });
}

QString failure_of(const std::function<void()>& action)
{
    // An empty text means that the action went through; of several failures the first is reported.
    const auto failures = attempt_each({action});
    return failures.empty() ? QString() : failures.front().text();
}

QByteArray run_tool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // waitForFinished() is false when the program didn't start or ran longer than two minutes, and
    // then the exit code isn't looked at. EXPECT is used because a fatal assertion can't stand in
    // a function that returns a value.
    EXPECT_TRUE(tool.waitForFinished(120'000) && tool.exitCode() == 0)
        << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput();
}

QJsonObject read_with_dbfread(const QString& path)
{
    // Output that isn't JSON ends as an empty object, not as an error, so callers should check the
    // number of records.
    return QJsonDocument::fromJson(
               run_tool("/usr/bin/python3", {TESTS_FOLDER "/support/read_table.py", path}))
        .object();
}
