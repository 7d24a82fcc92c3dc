# SPDX-License-Identifier: GPL-3.0-or-later
# make translations: the translators' files brought up to date with the words in the sources.
.PHONY: translations

translations: deps
	tools/update-translations
