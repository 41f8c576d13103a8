/*
 * Draws, from one seeded generator, a variant index for each inject that has variants: one for the
 * whole class and, when the exercise gives variants per trainee, one per trainee. applied() copies
 * an inject and lays the drawn variant's non-empty fields over it, and describe() lists the draws.
 * Each draw advances the generator, so the constructor must walk the injects in file order; the
 * same exercise and seed then give the same table. m_exercise stores the address of the exercise
 * passed in, so that exercise must outlive this object.
 */
#include "VariantDraw.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

VariantDraw::VariantDraw(const Exercise &exercise, quint64 seed) : m_exercise(&exercise), m_seed(seed)
{
    // The sequence of bounded() and shuffle() calls is part of the result. Adding, removing or
    // reordering an inject with variants changes the draws of every later inject for the same
    // seed.
    QRandomGenerator random(seed);
    for (const Inject &inject : exercise.injects) {
        const int count = int(variantsOf(inject.id).size());
        // An inject without variants gets no entry in either hash, so variantOf() returns -1 for
        // it.
        if (count == 0)
            continue;
        m_forClass.insert(inject.id, int(random.bounded(count)));
        if (!exercise.variantsPerTrainee)
            continue;
        QList<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        // The same generator drives the shuffle, so the per-trainee order is fixed by the seed as
        // well.
        std::shuffle(order.begin(), order.end(), random);
        // The shuffled order is dealt round the roster. With order [2,0,1] and five trainees,
        // trainees 0 to 4 get 2,0,1,2,0. Neighbours therefore differ whenever there are two or
        // more variants; with one variant, everyone gets 0.
        for (int t = 0; t < exercise.trainees.size(); ++t)
            m_forTrainee[exercise.trainees[t].mmsi].insert(inject.id, order[t % count]);
    }
}

// Collects the inject's variants by linear scan, in file order, which is the order the drawn
// indices refer to. The list is empty for a default-constructed draw.
QList<Variant> VariantDraw::variantsOf(const QString &inject) const
{
    QList<Variant> out;
    if (m_exercise)
        for (const Variant &v : m_exercise->variants)
            if (v.inject == inject)
                out.append(v);
    return out;
}

int VariantDraw::variantOf(const QString &inject, const QString &trainee) const
{
    // A trainee absent from m_forTrainee falls back to the class draw. That happens when variants
    // are not per trainee or the trainee is not on the roster.
    if (!trainee.isEmpty() && m_forTrainee.contains(trainee))
        return m_forTrainee[trainee].value(inject, -1);
    return m_forClass.value(inject, -1);
}

bool VariantDraw::sentToEach(const Inject &inject) const
{
    // An inject is sent to each trainee only if it has variants, variants are per trainee, and its
    // kind is not distress, voice or any all_ships kind.
    return m_exercise && m_exercise->variantsPerTrainee && m_forClass.contains(inject.id)
           && inject.kind != QLatin1String("distress") && inject.kind != QLatin1String("voice")
           && !inject.kind.startsWith(QLatin1String("all_ships"));
}

Inject VariantDraw::applied(const Inject &inject, const QString &trainee) const
{
    Inject out = inject;
    // Without a trainee, the class variant is used even in a per-trainee exam, and the addressee
    // is left alone.
    const bool each = sentToEach(inject) && !trainee.isEmpty();
    const int index = variantOf(inject.id, each ? trainee : QString());
    const QList<Variant> variants = variantsOf(inject.id);
    // The bounds check covers -1 (no variants) and any index beyond the current variant list.
    if (index >= 0 && index < variants.size()) {
        const Variant &v = variants[index];
        if (!v.mmsi.isEmpty())
            out.fromMmsi = v.mmsi;
        if (!v.position.isEmpty())
            out.position = v.position;
        if (!v.nature.isEmpty())
            out.nature = v.nature;
        if (!v.channel.isEmpty())
            out.channel = v.channel;
    }
    // Only an inject sent to each trainee is readdressed to the trainee; the others keep their own
    // addressee.
    if (each)
        out.to = trainee;
    return out;
}

QStringList VariantDraw::describe() const
{
    QStringList lines;
    if (!m_exercise)
        return lines;
    for (const Inject &inject : m_exercise->injects) {
        if (!m_forClass.contains(inject.id))
            continue;
        if (!sentToEach(inject)) {
            lines << QCoreApplication::translate("VariantDraw", "inject %1: variant %2 for all")
                         .arg(inject.id)
                         .arg(variantOf(inject.id) + 1);
            continue;
        }
        // One line per roster entry, each with that trainee's own draw.
        for (const RosterEntry &t : m_exercise->trainees)
            lines << QCoreApplication::translate("VariantDraw", "inject %1: variant %2 for %3")
                         .arg(inject.id)
                         .arg(variantOf(inject.id, t.mmsi) + 1)
                         .arg(t.mmsi);
    }
    return lines;
}
