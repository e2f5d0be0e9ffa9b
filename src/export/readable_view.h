// The readable part of a character's record, for other tools: names rather than table numbers, and every number
// as the sheet prints it, taken from the same functions the sheet writer uses.
#pragma once

class JsonLine;
struct Session;

// The campaign's options by name, as the next value of `out`.
void write_readable_campaign(JsonLine& out, const Session& session);
// What the sheet shows about the character, as the next value of `out`.
void write_readable_character(JsonLine& out, const Session& session);
