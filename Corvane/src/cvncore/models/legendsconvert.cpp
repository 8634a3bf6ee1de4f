/*
 * Builds a legend pair with both texts empty or from two given texts, under an optional Qt parent.
 */
#include "legendsconvert.h"

LegendsConvert::LegendsConvert(QObject *parent) : QObject(parent) {}

LegendsConvert::LegendsConvert(const QString &embeddedLegend, const QString &convertedLegend,
                               QObject *parent)
    : QObject(parent), embeddedLegend(embeddedLegend), convertedLegend(convertedLegend)
{
}
