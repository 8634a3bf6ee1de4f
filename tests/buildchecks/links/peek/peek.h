/*
 * Declares an empty type that needs no other header.
 */
#pragma once

struct Peek
{
};
