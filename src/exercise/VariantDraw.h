#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "Exercise.h"

// Which variant of each inject goes to whom, drawn from a seed that the
// record keeps, so that the same seed gives the same exam again. Per
// trainee, the alternatives are dealt round the roster in a shuffled order:
// neighbours on the roster get different ones wherever there are two or more.
class VariantDraw
{
public:
    VariantDraw() = default;
    VariantDraw(const Exercise &exercise, quint64 seed);

    quint64 seed() const { return m_seed; }
    // The index into the inject's variants (in file order) drawn for the
    // trainee (empty: the class), or -1 when the inject has none.
    int variantOf(const QString &inject, const QString &trainee = QString()) const;
    // True when the inject goes to each trainee on their own: per trainee,
    // with variants, and a kind addressed to one station (all-ships calls
    // and distress alerts go to all, with the class's variant).
    bool sentToEach(const Inject &inject) const;
    // The inject as sent to trainee (empty: the class): the variant's values
    // in place of its own, and, when sent to each, addressed to the trainee.
    Inject applied(const Inject &inject, const QString &trainee = QString()) const;
    // One line per trainee (or the class) and inject: what was drawn.
    QStringList describe() const;

private:
    QList<Variant> variantsOf(const QString &inject) const;

    const Exercise *m_exercise = nullptr;
    quint64 m_seed = 0;
    QHash<QString, int> m_forClass;                   // inject → index
    QHash<QString, QHash<QString, int>> m_forTrainee; // trainee → inject → index
};
