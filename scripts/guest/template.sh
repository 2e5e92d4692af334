# Run in the guest when its image is made: the Wine template prefix that every run there starts from.
set -euo pipefail
export KAVRO_WINE_TEMPLATE=/var/lib/kavro/wine
source /mnt/tree/scripts/lib/common.sh
source /mnt/tree/scripts/lib/wine.sh
prepare_template || { cat "$template.log"; exit 1; }
du -sh "$template"
