-- The supply-run grids of the room and circuit pages: deleting a run, and
-- the two values a run cannot be stored with.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES
  (88000, 'Eliminare il passaggio selezionato?', 'Delete the selected supply run?',
   '¿Eliminar el paso seleccionado?', 'Supprimer le passage sélectionné ?', 'Ausgewählten Durchgang löschen?',
   'Eliminar a passagem selecionada?'),
  (88001, 'Scegliere il vano attraversato dal passaggio', 'Choose the room the supply run crosses',
   'Elija el local que atraviesa el paso', 'Choisissez la pièce que traverse le passage',
   'Den vom Durchgang durchquerten Raum wählen', 'Escolha o compartimento atravessado pela passagem'),
  (88002, 'La lunghezza di un passaggio non può essere negativa', 'The length of a supply run cannot be negative',
   'La longitud de un paso no puede ser negativa', 'La longueur d''un passage ne peut pas être négative',
   'Die Länge eines Durchgangs darf nicht negativ sein', 'O comprimento de uma passagem não pode ser negativo');
