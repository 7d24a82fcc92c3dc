# SPDX-License-Identifier: GPL-3.0-or-later
# make package: the Debian source and binary packages, built through debian/ from the files git
# tracks into $(BUILD)/package/, and the game's package, tumbo_<version>_<arch>.deb, copied to
# $(BUILD)/. The build runs no tests (make test runs them); DEB_BUILD_OPTIONS= runs them too.
.PHONY: package

package: deps
	JOBS=$(JOBS) tools/build-package "$(BUILD)/package"
	cp "$(BUILD)"/package/tumbo_*_*.deb "$(BUILD)/"
