/*
 * Declares product classes that add nothing to StandInProduct but a class name. That name does the
 * work: StandInProduct reads it from the meta object, looks up the catalogue entry with it and
 * creates further objects by it.
 */
#pragma once

#include "standinproduct.h"

// Products of plug-ins that are not part of this program. The catalogue still lists them, so
// that the tree and its counts match the products list; each is a stand-in.
class V516CN01 : public StandInProduct
{
    Q_OBJECT
};
// Q_OBJECT is needed even in an empty class: without it metaObject() would report StandInProduct,
// and the lookup would use that name.
class Va12N01 : public StandInProduct
{
    Q_OBJECT
};
class Va12N70 : public StandInProduct
{
    Q_OBJECT
};
class Va17002 : public StandInProduct
{
    Q_OBJECT
};
class Va19002 : public StandInProduct
{
    Q_OBJECT
};
class Va20002 : public StandInProduct
{
    Q_OBJECT
};
class Va21001 : public StandInProduct
{
    Q_OBJECT
};
class Va21002 : public StandInProduct
{
    Q_OBJECT
};
class Va22001 : public StandInProduct
{
    Q_OBJECT
};
class Va22002 : public StandInProduct
{
    Q_OBJECT
};
class Va23001 : public StandInProduct
{
    Q_OBJECT
};
class Va24001 : public StandInProduct
{
    Q_OBJECT
};
class Va25001 : public StandInProduct
{
    Q_OBJECT
};
class Va26001 : public StandInProduct
{
    Q_OBJECT
};
class Va38001A : public StandInProduct
{
    Q_OBJECT
};
// Separate from Va38001A because the lookup uses the whole class name: "Va38001A" and "Va38001Av2"
// are two keys.
class Va38001Av2 : public StandInProduct
{
    Q_OBJECT
};
class Va38N01A : public StandInProduct
{
    Q_OBJECT
};
class Va38N01Av2 : public StandInProduct
{
    Q_OBJECT
};
class Va38044A : public StandInProduct
{
    Q_OBJECT
};
class Va38044Av2 : public StandInProduct
{
    Q_OBJECT
};
class Va38N44A : public StandInProduct
{
    Q_OBJECT
};
class Va38N44Av2 : public StandInProduct
{
    Q_OBJECT
};
class Va38002A : public StandInProduct
{
    Q_OBJECT
};
class Va38002Av2 : public StandInProduct
{
    Q_OBJECT
};
class Va38N02A : public StandInProduct
{
    Q_OBJECT
};
class Va38N02Av2 : public StandInProduct
{
    Q_OBJECT
};
class Va39R12 : public StandInProduct
{
    Q_OBJECT
};
class Va40N02 : public StandInProduct
{
    Q_OBJECT
};
// Renaming a class here changes its lookup key, so its catalogue entry must follow.
class Va40N02v2 : public StandInProduct
{
    Q_OBJECT
};
