# SPDX-License-Identifier: GPL-3.0-or-later
# make package: the Debian package of the game, tumbo_<version>_<arch>.deb in $(BUILD)/.
.PHONY: package

package: build
	cd "$(BUILD)" && cpack -G DEB
