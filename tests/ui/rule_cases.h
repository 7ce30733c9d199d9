#pragma once

// The tables of cases that the window and the page are both tested against
// (tests/languages/*.json), built into the tests that read them as resources,
// so that a test finds them wherever it runs (in Wine too).

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The cases of a table, by its file name ("language_choice.json").
inline QJsonArray ruleCases(const QString& table) {
    QFile file(QStringLiteral(":/rule_cases/") + table);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no table of cases %s", qPrintable(table));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("%s: %s", qPrintable(table), qPrintable(error.errorString()));
    const QJsonArray cases = document.object().value(QStringLiteral("cases")).toArray();
    if (cases.isEmpty())
        qFatal("%s holds no cases", qPrintable(table));
    return cases;
}

// A case's name, for its test row.
inline QByteArray caseName(const QJsonValue& entry) {
    return entry[QStringLiteral("name")].toString().toUtf8();
}

inline QStringList stringsOf(const QJsonValue& value) {
    QStringList strings;
    for (const QJsonValue& entry : value.toArray())
        strings << entry.toString();
    return strings;
}
