#!/bin/sh
# Draws the demo edition's bill pictures with ImageMagick: one per article
# picture code of the demo catalog, the letterhead, the heading picture and a
# technical sheet to attach. Small JPEGs at 150 dpi (an article picture is
# 3 x 2.3 cm on the page). Run it after changing a drawing and commit the files.
#   scripts/bill-pictures.sh [IMAGES_FOLDER]
set -eu
out=${1:-$(dirname "$0")/../suite/files/images/CQVZ}
mkdir -p "$out/Allegati"
blue='#1f4e79' pale='#dee7f2' orange='#d9822b' grey='#8a8f98'

# picture NAME LABEL DRAW...: a 180 x 135 picture, its drawing, a caption.
picture() {
  name=$1 label=$2
  shift 2
  convert -size 180x135 xc:white -stroke "$blue" -strokewidth 3 -fill "$pale" "$@" \
    -stroke none -fill "$blue" -font DejaVu-Sans -pointsize 13 -gravity south -annotate +0+6 "$label" \
    -density 150 -units PixelsPerInch -quality 82 -strip "$out/$name.jpg"
}

picture pannello_bugnato "EPS" -draw "rectangle 15,60 165,100" \
  -draw "circle 35,50 35,40" -draw "circle 70,50 70,40" -draw "circle 105,50 105,40" -draw "circle 140,50 140,40"
picture pannello_liscio "EPS" -draw "rectangle 15,45 165,100" -stroke "$grey" -strokewidth 1 \
  -draw "line 15,60 165,60" -draw "line 15,75 165,75" -draw "line 50,45 50,100" -draw "line 90,45 90,100" \
  -draw "line 130,45 130,100"
picture tubo_pex "PE-Xa" -fill none -stroke "$orange" -strokewidth 6 -draw "circle 90,58 90,18" \
  -draw "circle 90,58 90,32" -draw "circle 90,58 90,46"
picture tubo_multistrato "PE-RT/Al/PE" -fill none -stroke "$grey" -strokewidth 6 -draw "circle 90,58 90,18" \
  -stroke "$blue" -draw "circle 90,58 90,32" -stroke "$grey" -draw "circle 90,58 90,46"
picture collettore_detentori "1\"" -draw "rectangle 15,30 165,45" -draw "rectangle 15,70 165,85" \
  -fill "$blue" -draw "rectangle 35,45 45,70" -draw "rectangle 70,45 80,70" -draw "rectangle 105,45 115,70" \
  -draw "rectangle 140,45 150,70"
picture collettore_flussimetri "0-4 l/min" -draw "rectangle 15,30 165,45" -draw "rectangle 15,70 165,85" \
  -fill "$orange" -draw "rectangle 33,8 47,30" -draw "rectangle 68,8 82,30" -draw "rectangle 103,8 117,30" \
  -draw "rectangle 138,8 152,30"
picture cassetta_incasso "" -draw "rectangle 20,10 160,110" -fill white -draw "rectangle 32,22 148,98"
picture cassetta_esterna "" -draw "roundrectangle 20,10 160,110 10,10" -fill "$blue" -draw "circle 140,60 140,55"
picture adattatore "3/4\"" -fill "$orange" -draw "polygon 30,40 110,40 110,30 150,30 150,90 110,90 110,80 30,80"
picture fascia "150 x 8" -draw "rectangle 20,25 160,40" -draw "rectangle 20,50 160,65" -draw "rectangle 20,75 160,90"
picture clip "" -fill none -strokewidth 5 -draw "arc 55,20 125,90 180,360" -draw "line 55,55 55,100" \
  -draw "line 125,55 125,100"
picture film "PE 0,2" -fill "$pale" -draw "polygon 20,95 60,20 160,20 120,95"
picture additivo "10 kg" -draw "roundrectangle 55,25 125,105 8,8" -fill "$blue" -draw "rectangle 78,12 102,25"
picture giunto "" -draw "rectangle 20,60 160,100" -fill "$orange" -draw "rectangle 85,20 95,100"
picture termostato "" -draw "roundrectangle 45,15 135,105 12,12" -fill white -draw "circle 90,60 90,35"
picture testina "230 V" -draw "rectangle 60,15 120,75" -fill "$grey" -draw "rectangle 80,75 100,100"
picture valvole "1\"" -fill "$orange" -draw "rectangle 15,50 165,70" -fill "$blue" -draw "rectangle 80,20 100,50"

# The letterhead (on every page) and the heading picture.
convert -size 900x90 xc:white -fill "$blue" -draw "rectangle 0,78 900,82" -font DejaVu-Sans-Bold -pointsize 34 \
  -annotate +10+52 "TEPIDORA" -fill "$grey" -font DejaVu-Sans -pointsize 16 \
  -annotate +600+35 "Impianti radianti a pavimento" -annotate +600+60 "Radiant floor heating" \
  -density 200 -units PixelsPerInch -quality 82 -strip "$out/intestazione.jpg"
convert -size 900x180 gradient:"$pale"-white -fill none -stroke "$orange" -strokewidth 5 \
  -draw "path 'M 40,150 C 120,30 200,30 280,150 S 440,270 520,150 S 680,30 760,150 S 860,200 880,150'" \
  -density 200 -units PixelsPerInch -quality 82 -strip "$out/sfondo.jpg"

# A technical sheet of the studded panel, as appended after the bill.
convert -size 700x960 xc:white -fill "$blue" -draw "rectangle 0,0 700,70" -fill white -font DejaVu-Sans-Bold \
  -pointsize 28 -annotate +30+47 "PB30 - EPS 30 mm" -fill "$pale" -stroke "$blue" -strokewidth 3 \
  -draw "rectangle 60,140 640,260" -draw "circle 140,125 140,105" -draw "circle 240,125 240,105" \
  -draw "circle 340,125 340,105" -draw "circle 440,125 440,105" -draw "circle 540,125 540,105" \
  -stroke none -fill black -font DejaVu-Sans -pointsize 20 \
  -annotate +60+330 "Lambda EPS 150: 0,035 W/mK" -annotate +60+370 "R: 0,85 m2K/W" \
  -annotate +60+410 "Passo tubo: 5 - 30 cm" -annotate +60+450 "Tubo: 14 - 17 mm" \
  -annotate +60+490 "Confezione: 10 m2" -fill "$grey" -pointsize 16 \
  -annotate +60+900 "Scheda tecnica - dati indicativi" \
  -density 110 -units PixelsPerInch -quality 80 -strip "$out/Allegati/scheda_pannello.jpg"
