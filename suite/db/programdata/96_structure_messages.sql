-- Messages of the structure window and the floor and ceiling library.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (96000,
  'Spessore non ammesso: un numero non negativo, in cm',
  'Thickness not allowed: a number not below zero, in cm',
  'Espesor no admitido: un número no negativo, en cm',
  'Épaisseur non admise : un nombre positif ou nul, en cm',
  'Dicke nicht zulässig: eine Zahl nicht unter null, in cm',
  'Espessura não admitida: um número não negativo, em cm');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (96001,
  'Valore non ammesso: velocità del vento e trasmittanza sono numeri non negativi',
  'Value not allowed: wind speed and transmittance are numbers not below zero',
  'Valor no admitido: velocidad del viento y transmitancia son números no negativos',
  'Valeur non admise : vitesse du vent et transmittance sont des nombres positifs ou nuls',
  'Wert nicht zulässig: Windgeschwindigkeit und U-Wert sind Zahlen nicht unter null',
  'Valor não admitido: velocidade do vento e transmitância são números não negativos');
