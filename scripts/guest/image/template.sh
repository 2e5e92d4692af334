# Run in the guest when its image is made: the Wine template prefix that every run there starts from. Wine starts
# about five times slower there, and the boot's own limit is 1200 s.
set -euo pipefail
export KAVRO_WINE_TEMPLATE=/var/lib/kavro/wine KAVRO_TIME_SCALE=3
source /mnt/tree/scripts/lib/common.sh
source /mnt/tree/scripts/lib/wine-template.sh
prepare_template
du -sh "$template"
