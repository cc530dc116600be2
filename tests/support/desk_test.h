#pragma once

#include "tests/support/printers.h"
#include "tests/support/sample_data.h"
#include "tests/support/temporary_desk.h"

#include <QJsonObject>

#include <gmock/gmock.h>

#include <map>

/// A test with a tournament folder of its own. The clock stands at noon of 26 April 2025.
class DeskTest : public testing::Test, public TemporaryDesk {
protected:
    DeskTest();
    ~DeskTest() override;

    /// The name and content of every file of the working folder.
    std::map<QString, QByteArray> snapshot() const;

    /// Makes the working folder what it was.
    void restore(const std::map<QString, QByteArray>& snapshot) const;
};

/// While it lives, the n-th write fails, or every write to a file whose path holds a given text.
class FailingWrite {
public:
    explicit FailingWrite(int nth);
    explicit FailingWrite(const QString& path_part);
    ~FailingWrite();
    Q_DISABLE_COPY_MOVE(FailingWrite)

    bool happened() const { return failures_ > 0; }
    int failures() const { return failures_; }

private:
    void fail_when(std::function<bool(const QString& path)> due);

    int failures_ = 0;
};

/// The text of the `Failure` that the action throws; empty when it throws none.
QString failure_of(const std::function<void()>& action);

/// Runs another program, expects it to succeed and gives its output.
QByteArray run_tool(const QString& program, const QStringList& arguments);

/// A table as the Python package dbfread sees it: "fields" as "NAME C 20", "records" and "deleted".
QJsonObject read_with_dbfread(const QString& path);

/// A matcher for QString, like `HasSubstr`.
MATCHER_P(HasText, part, "")
{
    return QString(arg).contains(QString(part));
}
