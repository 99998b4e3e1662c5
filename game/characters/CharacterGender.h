/*
 * Decides which counter a human's kiss adds to: KissGirl for Female, otherwise KissBoy.
 */
#pragma once
#include <cstdint>

enum class CharacterGender : std::int32_t { Male = 0, Female = 1 };
