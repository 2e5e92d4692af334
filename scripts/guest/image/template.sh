# Run in the guest when its image is made: the Wine template prefix that every run there starts from.
set -euo pipefail
export KAVRO_WINE_TEMPLATE=/var/lib/kavro/wine
source /mnt/tree/scripts/lib/wine-template.sh
prepare_template
du -sh "$template"
