/*
 * Holds one zero-initialised value for other structs to inherit.
 */
#pragma once

struct Base
{
    int value = 0;
};
