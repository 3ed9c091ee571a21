#pragma once
// The game's texts: the staging of the layouts and language.ini of a
// content data folder, in English and in every language a .po folder's
// LINGUAS lists, and the gettext template translators start from.

#include "tools/mkdata/job.h"

#include <string>

namespace mkdata {

// Jobs that stage the texts of contentData into "data\..." and, with a
// poFolder, each listed language's into "data\lang\CODE\...". A .po file
// that cannot be read leaves its language English (the game then says so
// in gerr.log); a translation the code page cannot store leaves that text
// English; both are reported on standard error.
void addTextJobs(JobList& jobs, const std::string& contentData, const std::string& poFolder);

// The template (.pot, UTF-8) of every text of contentData: each English
// text once, with the places it is used ("data/menu/help1.ini:[text0_0]name")
// and the comments above it.
std::string textTemplate(const std::string& contentData);

}  // namespace mkdata
