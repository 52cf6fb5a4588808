#pragma once

// Documents written by hand for the settings tests; the round trips are the shared ones.

#include "support/model_round_trips.h"

#include <QByteArray>
#include <QString>

// A document holding one element of `className` with the given attribute text.
inline QByteArray ElementDocument(const QString& className, const QString& attributes,
                                  const QString& body = {})
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 %2>%3</%1>")
                            .arg(className, attributes, body);
    return xml.toUtf8();
}
